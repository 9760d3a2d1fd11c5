/*
 * Takes the owner's write permission from a folder and its files, drops the capability by which
 * root would pass over it, and restores both at the end.
 */
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace Testing {

// While it lives, neither the folder nor its files can be written, not even by the superuser.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder(std::move(folder)) {
        ChangeWritePermission(std::filesystem::perm_options::remove);
        syscall(SYS_capget, &header, usual.data());
        Capabilities reduced = usual;
        // The capability stays in the permitted set, without which the destructor could not make
        // it effective again.
        reduced[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, reduced.data());
    }

    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, usual.data());
        ChangeWritePermission(std::filesystem::perm_options::add);
    }

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    // Not recursive: what lies inside subfolders keeps its permissions.
    void ChangeWritePermission(std::filesystem::perm_options change) const {
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder))
            std::filesystem::permissions(file, std::filesystem::perms::owner_write, change);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write, change);
    }

    std::filesystem::path folder;
    // Process 0 means the calling thread, so the destructor must run on the thread that
    // constructed this.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities usual{};
};

}  // namespace Testing
