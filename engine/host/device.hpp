#pragma once

#include <filesystem>
#include <string>

#include "engine/core/network_reachability.hpp"

// What the computer says about itself.
namespace Engine::Device {

// Such as "Linux 6.1.0".
std::string OperatingSystem();
// The user's language, in English, such as "German". "English" when the environment names none.
std::string SystemLanguage();
// 32 hexadecimal digits that stay the same on this computer, and do not give away the system's own identifier.
std::string UniqueIdentifier();

// The numbers are those of the CSIDL list.
enum class SpecialFolder {
    Desktop = 0,
    Documents = 5,
    Music = 13,
    Videos = 14,
    DesktopDirectory = 16,
    ApplicationData = 26,
    LocalApplicationData = 28,
    Pictures = 39,
    Home = 40,
};

// It need not exist. A number that has no folder here gives the home folder.
std::filesystem::path Folder(SpecialFolder folder);

// Judged by the network interfaces that are up. Nothing is sent.
NetworkReachability Reachability();

// Whether the desktop's opener of addresses, xdg-open, is on the search path.
bool CanOpenUrls();

// Stops a development build in the debugger that watches it. Without one it does nothing.
void BreakIntoDebugger();

}  // namespace Engine::Device
