// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace rondelo {

namespace fs = std::filesystem;

namespace {

// Other users can neither reach the socket nor swap it while it is being set up.
bool MakePrivateFolder(const fs::path& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    return (info.st_mode & 077) == 0 || chmod(folder.c_str(), 0700) == 0;
}

int OpenFolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    return open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The address of `path`, through the open folder when the path itself does not fit; nothing
// when neither does. A path is never cut short: that would name another file.
std::optional<sockaddr_un> AddressOf(const fs::path& path, int folderFd) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string text = path.native();
    if (text.size() >= sizeof(address.sun_path) && folderFd >= 0) {
        text = "/proc/self/fd/" + std::to_string(folderFd) + "/" + path.filename().native();
    }
    if (text.size() >= sizeof(address.sun_path) || text.find('\0') != std::string::npos)
        return std::nullopt;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

const sockaddr* AsAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

bool Fits(const fs::path& path) {
    return path.native().size() < sizeof(sockaddr_un::sun_path);
}

}  // namespace

SocketPlace::SocketPlace(fs::path path) : path_(std::move(path)), name_(path_.filename()) {}

SocketPlace::~SocketPlace() {
    if (folderFd_ >= 0) close(folderFd_);
}

bool SocketPlace::OpenFolder() {
    if (folderFd_ < 0) folderFd_ = OpenFolderOf(path_);
    return folderFd_ >= 0;
}

int SocketPlace::Listen(bool makeFolder) {
    if (makeFolder && !MakePrivateFolder(path_.parent_path())) return -1;
    // Every step below goes through the open folder, so the folder cannot be swapped meanwhile.
    if (!OpenFolder()) return -1;
    struct stat old {};
    if (fstatat(folderFd_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISSOCK(old.st_mode)) return -1;
        unlinkat(folderFd_, name_.c_str(), 0);
    }
    const auto address = AddressOf(path_, folderFd_);
    if (!address) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (bind(fd, AsAddress(*address), sizeof(*address)) != 0) {
        close(fd);
        return -1;
    }
    struct stat made {};
    bound_ = fstatat(folderFd_, name_.c_str(), &made, AT_SYMLINK_NOFOLLOW) == 0;
    device_ = made.st_dev;
    inode_ = made.st_ino;
    if (!bound_ || fchmodat(folderFd_, name_.c_str(), 0600, 0) != 0 ||
        listen(fd, ListenQueueLength) != 0) {
        RemoveOurs();
        close(fd);
        return -1;
    }
    return fd;
}

bool SocketPlace::StillOurs() const {
    // Through the path, not the open folder: a folder removed and made again is another one.
    struct stat now {};
    return bound_ && lstat(path_.c_str(), &now) == 0 && now.st_dev == device_ &&
           now.st_ino == inode_;
}

void SocketPlace::RemoveOurs() {
    if (!bound_) return;
    bound_ = false;
    struct stat now {};
    if (fstatat(folderFd_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == device_ && now.st_ino == inode_) {
        unlinkat(folderFd_, name_.c_str(), 0);
    }
}

bool SendShowRequest(const fs::path& path, int timeoutMs) {
    const int folderFd = Fits(path) ? -1 : OpenFolderOf(path);
    const auto address = AddressOf(path, folderFd);
    const int fd = address ? socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    bool sent = false;
    if (fd >= 0) {
        // A game too busy to take the call must not hold this start for long.
        const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
        sent = connect(fd, AsAddress(*address), sizeof(*address)) == 0 &&
               send(fd, ShowRequest.data(), ShowRequest.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(ShowRequest.size());
        close(fd);
    }
    if (folderFd >= 0) close(folderFd);
    return sent;
}

}  // namespace rondelo
