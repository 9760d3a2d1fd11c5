/*
 * Answers questions about the machine by asking the system afresh on each call: environment
 * variables, uname, files under /proc and /etc, and the list of network interfaces. Nothing is
 * kept between calls, so a change such as a dropped connection shows at the next question. The
 * helpers in the unnamed namespace each judge one thing, one variable, one interface entry or the
 * tracer, and the public functions combine their answers.
 */
#include "engine/host/device.hpp"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/application.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/culture.hpp"

namespace Engine::Device {
namespace {

// A variable that is set but empty counts as unset: with XDG_MUSIC_DIR="" the music folder is
// still the fallback.
std::filesystem::path FolderFromEnvironment(const char* variable, std::filesystem::path otherwise) {
    const char* value = std::getenv(variable);
    return value && *value ? value : otherwise;
}

// Rates one entry of the getifaddrs list. An interface has an entry for each of its addresses, so
// the same one can come by several times, and entries of other families, such as link-layer ones,
// rate as not reachable.
NetworkReachability ReachabilityThrough(const ifaddrs& link) {
    // ifa_addr is null for an interface without an address, so it is tested before its family is
    // read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    if (!hasAddress || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK))
        return NetworkReachability::NotReachable;
    const std::string_view name = link.ifa_name;
    // Kernel names for modems: "wwan0" matches, while the wireless "wlan0" does not and counts as
    // a local network.
    const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
    return isModem ? NetworkReachability::ViaCarrierDataNetwork : NetworkReachability::ViaLocalAreaNetwork;
}

// Reads the file word by word until the label "TracerPid:"; the word after it is the tracer's
// process id, and "0" means that there is none. If the file cannot be opened, the loop never
// starts and the answer is false.
bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "TracerPid:") return status >> word && word != "0";
    }
    return false;
}

}  // namespace

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string SystemLanguage() {
    const std::string language = Culture::Current().EnglishLanguageName();
    return language.empty() ? "English" : language;
}

std::string UniqueIdentifier() {
    utsname system{};
    uname(&system);
    const std::string machine = Files::Read("/etc/machine-id").value_or("");
    // The seed decides the identifier, so changing the prefix or trimming the text that was read
    // gives computers a new one. Without a machine-id the host name stands in, and then renaming
    // the computer changes the identifier too.
    const std::string seed = "device identifier " + (machine.empty() ? system.nodename : machine);
    // The format applies to each byte of the joined digest: 16 bytes of two digits make the 32.
    return fmt::format("{:02x}", fmt::join(Md5(AsBytes(seed)), ""));
}

std::filesystem::path Folder(SpecialFolder folder) {
    // With HOME unset the paths become relative to the working directory, such as "./.config".
    const std::filesystem::path home = FolderFromEnvironment("HOME", ".");
    switch (folder) {
        case SpecialFolder::Desktop:
        case SpecialFolder::DesktopDirectory: return FolderFromEnvironment("XDG_DESKTOP_DIR", home / "Desktop");
        case SpecialFolder::Documents: return FolderFromEnvironment("XDG_DOCUMENTS_DIR", home / "Documents");
        case SpecialFolder::Music: return FolderFromEnvironment("XDG_MUSIC_DIR", home / "Music");
        case SpecialFolder::Videos: return FolderFromEnvironment("XDG_VIDEOS_DIR", home / "Videos");
        case SpecialFolder::ApplicationData: return FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config");
        case SpecialFolder::LocalApplicationData: return FolderFromEnvironment("XDG_DATA_HOME", home / ".local/share");
        case SpecialFolder::Pictures: return FolderFromEnvironment("XDG_PICTURES_DIR", home / "Pictures");
        default: return home;
    }
}

NetworkReachability Reachability() {
    // std::max compares enumerators by their values, so the order of NetworkReachability decides
    // which interface wins.
    NetworkReachability best = NetworkReachability::NotReachable;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    // The list belongs to this function until freeifaddrs, so the loop must not return early.
    for (const ifaddrs* link = links; link; link = link->ifa_next) best = std::max(best, ReachabilityThrough(*link));
    freeifaddrs(links);
    return best;
}

// Tries the folders of PATH in order: "/usr/local/bin:/usr/bin" looks for /usr/local/bin/xdg-open
// and then /usr/bin/xdg-open. An unset PATH reads as empty, which leaves no folder to try and
// gives false. Empty entries are skipped.
bool CanOpenUrls() {
    const char* const path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && access((std::filesystem::path(folder) / "xdg-open").c_str(), X_OK) == 0) return true;
    }
    return false;
}

void BreakIntoDebugger() {
    // Untraced, SIGTRAP would end the process, hence the second test. The build is tested first,
    // so that other builds do not read /proc.
    if (Application::IsDebug() && IsDebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace Engine::Device
