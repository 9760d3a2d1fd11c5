#include "engine/host/device.hpp"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "engine/text/culture.hpp"

namespace Engine::Device {
namespace {

std::filesystem::path FolderFromEnvironment(const char* variable, std::filesystem::path otherwise) {
    const char* value = std::getenv(variable);
    return value && *value ? value : otherwise;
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

std::filesystem::path HomeFolder() { return FolderFromEnvironment("HOME", "."); }

std::filesystem::path PicturesFolder() { return FolderFromEnvironment("XDG_PICTURES_DIR", HomeFolder() / "Pictures"); }

}  // namespace Engine::Device
