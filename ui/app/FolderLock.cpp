// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "GameFolders.h"

namespace rondelo {

FolderLock::FolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}

FolderLock::~FolderLock() {
    fileLock_.reset();
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::Take() {
    if (fd_ < 0) {
        CreateFolderOnFirstNeed(folder_);
        // Not inherited: a help browser the game starts must not keep the lock after the game.
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            problem_ =
                "cannot open the player folder " + folder_.string() + ": " + std::strerror(errno);
            if (fd >= 0) ::close(fd);
            return Result::Unusable;
        }
        fd_ = fd;
        identity_ = FolderIdentity{info.st_dev, info.st_ino};
    }
    if (fileLock_) return fileLock_->Take();
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Result::Taken;
    if (errno == EWOULDBLOCK) return Result::HeldByAnother;
    // NFS and SMB lock files only, and those only when opened for writing; every start on such
    // a folder meets the same refusal and comes here too.
    fileLock_ = std::make_unique<InstanceLock>(folder_ / LockFileName);
    const Result result = fileLock_->Take();
    if (result == Result::Unusable) problem_ = fileLock_->Problem();
    return result;
}

}  // namespace rondelo
