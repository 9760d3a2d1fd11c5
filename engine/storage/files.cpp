/*
 * Reads and replaces whole files, reporting failure through return values rather than file system
 * exceptions.
 */
#include "engine/storage/files.hpp"

#include <fstream>

namespace Engine::Files {

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fewer bytes than the size measured above also fail the stream, so a file that shrank in
    // between gives nullopt, not a padded string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Replace(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // In the same folder, since a rename cannot cross file systems.
    const std::filesystem::path temporary = path.parent_path() / ("." + path.filename().string() + ".part");
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a late write error shows before the rename.
    file.close();
    if (file) std::filesystem::rename(temporary, path, error);
    if (file && !error) return true;
    Delete(temporary);
    return false;
}

void Delete(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace Engine::Files
