#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// Whether there is a regular file.
bool Exists(const std::filesystem::path& path);
std::optional<std::string> Read(const std::filesystem::path& path);
// Through a temporary file and a rename, so that the path holds the old bytes or the new ones and never a part.
// Creates the folder if need be.
[[nodiscard]] bool Replace(const std::filesystem::path& path, std::string_view bytes);
// A missing file is no error.
void Delete(const std::filesystem::path& path);

}  // namespace Engine::Files
