#pragma once

#include <filesystem>
#include <string>

// What the computer says about itself.
namespace Engine::Device {

// Such as "Linux 6.1.0".
std::string OperatingSystem();
// The user's language, in English, such as "German". "English" when the environment names none.
std::string SystemLanguage();

std::filesystem::path HomeFolder();
std::filesystem::path PicturesFolder();

}  // namespace Engine::Device
