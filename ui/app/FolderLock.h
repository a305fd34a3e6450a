// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that makes one game the running one for a player folder: a kernel lock on the folder
// itself. Every start that would write the same files meets it, whatever path led it there (a
// link, a bind mount) and whatever its environment; nothing lies in the folder that could be
// removed or damaged, and the kernel lets go of it however the game ends. Where the file system
// cannot lock a folder (network file systems), a lock file inside it stands in.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "InstanceLock.h"

namespace rondelo {

// The same for every path to one folder.
struct FolderIdentity {
    dev_t device;
    ino_t inode;
};

class FolderLock {
public:
    using Result = InstanceLock::Result;

    explicit FolderLock(std::filesystem::path folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Never waits; makes the folder when it is missing. Unusable when the folder cannot be
    // opened, or neither it nor a file in it can be locked (Problem() says why).
    Result Take();

    // Known once Take() has opened the folder.
    const std::optional<FolderIdentity>& Identity() const { return identity_; }
    const std::filesystem::path& Folder() const { return folder_; }
    const std::string& Problem() const { return problem_; }

    // The stand-in's name, in the folder.
    static constexpr const char* LockFileName = "rondelo.lock";

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    std::optional<FolderIdentity> identity_;
    std::unique_ptr<InstanceLock> fileLock_;
    std::string problem_;
};

}  // namespace rondelo
