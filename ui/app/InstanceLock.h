// SPDX-License-Identifier: GPL-3.0-or-later
// A lock file, where a folder cannot be locked itself (see FolderLock). The kernel holds it for
// the open file and lets go of it however the game ends, so neither the file's content nor its
// age ever matters: a lock file nobody holds is free, whatever it says.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace rondelo {

class InstanceLock {
public:
    explicit InstanceLock(std::filesystem::path path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Result { Taken, HeldByAnother, Unusable };

    // Never waits. Anything but a regular file at the path (a folder, a pipe, a device, a link)
    // is not a lock a game holds: it is removed, without being opened, and a fresh lock made;
    // a folder that is not empty makes the lock Unusable. Taking it again while the path still
    // names the file held is a no-op; a lock whose file was removed or replaced is taken anew.
    Result Take();
    // The path still names the file this game holds.
    bool StillHeld() const;
    // Lets go of the lock and removes its file, but only when the path still names that file.
    void Release();

    const std::filesystem::path& Path() const { return path_; }
    // Why the lock is Unusable.
    const std::string& Problem() const { return problem_; }

private:
    Result TakeFresh();
    bool ClearNonFile();

    std::filesystem::path path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string problem_;
};

}  // namespace rondelo
