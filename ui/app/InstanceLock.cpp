// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace rondelo {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int OpenLockFile(const char* path) {
    // A plain file only: no link is followed, and nothing that could block or act on opening.
    // Open for writing, as network file systems lock nothing else.
    return ::open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
}

}  // namespace

InstanceLock::InstanceLock(std::filesystem::path path) : path_(std::move(path)) {}

InstanceLock::~InstanceLock() {
    Release();
}

bool InstanceLock::StillHeld() const {
    struct stat now {};
    return fd_ >= 0 && ::lstat(path_.c_str(), &now) == 0 && now.st_dev == device_ &&
           now.st_ino == inode_;
}

void InstanceLock::Release() {
    if (fd_ < 0) return;
    // Removed while still held, so no later game can lock the file just before it goes.
    if (StillHeld()) ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::Result InstanceLock::Take() {
    if (StillHeld()) return Result::Taken;
    // The old file, if any is still open, is kept until a fresh one is held.
    return TakeFresh();
}

// What no game can hold goes: the entry only, never anything a link points to.
bool InstanceLock::ClearNonFile() {
    struct stat entry {};
    if (::lstat(path_.c_str(), &entry) != 0 || S_ISREG(entry.st_mode)) return true;
    const int removed = S_ISDIR(entry.st_mode) ? ::rmdir(path_.c_str()) : ::unlink(path_.c_str());
    if (removed == 0 || errno == ENOENT) return true;
    problem_ = path_.string() + " is in the way of the lock: " + std::strerror(errno);
    return false;
}

InstanceLock::Result InstanceLock::TakeFresh() {
    // Each round meets a file that was removed or swapped in between; a few rounds are plenty.
    for (int round = 0; round < 4; ++round) {
        if (!ClearNonFile()) return Result::Unusable;
        int fd = OpenLockFile(path_.c_str());
        if (fd < 0 && errno == EACCES) {
            // A lock file of ours that we may not open: its mode, not its holder, is in the way.
            struct stat entry {};
            if (::lstat(path_.c_str(), &entry) == 0 && S_ISREG(entry.st_mode) &&
                entry.st_uid == ::geteuid() && ::chmod(path_.c_str(), 0600) == 0) {
                fd = OpenLockFile(path_.c_str());
            }
        }
        if (fd < 0) {
            if (errno == ELOOP || errno == ENOENT) continue;
            problem_ = "cannot open the lock " + path_.string() + ": " + std::strerror(errno);
            return Result::Unusable;
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return Result::HeldByAnother;
            problem_ = "cannot lock " + path_.string() + ": " + std::strerror(error);
            return Result::Unusable;
        }
        // Locked, but possibly a file its holder removed just before letting go of it.
        if (::lstat(path_.c_str(), &named) != 0 || !SameFile(opened, named)) {
            ::close(fd);
            continue;
        }
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
        return Result::Taken;
    }
    problem_ = "the lock " + path_.string() + " keeps changing";
    return Result::Unusable;
}

}  // namespace rondelo
