// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceSocket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

const sockaddr* AsAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

}  // namespace

void RemoveSocketFile(const char* path) {
    struct stat info {};
    if (lstat(path, &info) == 0 && S_ISSOCK(info.st_mode)) unlink(path);
}

fs::path InstanceSocketPath(const fs::path& playerDir) {
    return playerDir / ".instance" / "socket";
}

std::optional<sockaddr_un> InstanceSocketAddress(const fs::path& playerDir) {
    const std::string path = InstanceSocketPath(playerDir).native();
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path) || path.find('\0') != std::string::npos)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

int ListenForShowRequests(const sockaddr_un& address) {
    const fs::path path(address.sun_path);
    if (!MakePrivateFolder(path.parent_path())) return -1;
    RemoveSocketFile(address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (bind(fd, AsAddress(address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    if (chmod(address.sun_path, 0600) != 0 || listen(fd, 8) != 0) {
        RemoveSocketFile(address.sun_path);
        close(fd);
        return -1;
    }
    return fd;
}

bool SendShowRequest(const sockaddr_un& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A game too busy to take the call must not hold this start for long.
    const timeval limit{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    const bool sent = connect(fd, AsAddress(address), sizeof(address)) == 0 &&
                      send(fd, ShowRequest.data(), ShowRequest.size(), MSG_NOSIGNAL) ==
                          static_cast<ssize_t>(ShowRequest.size());
    close(fd);
    return sent;
}

}  // namespace rondelo
