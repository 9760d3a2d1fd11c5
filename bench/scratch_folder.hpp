#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

// Not in the temporary folder, which may live in memory and make every sync free.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / fmt::format("bench-scratch-{}", getpid());
};
