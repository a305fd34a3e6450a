// SPDX-License-Identifier: GPL-3.0-or-later
// The local socket through which a later start asks the running game to come to the front.
// Plain POSIX: Qt's own local sockets would pull the whole network module into every start.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace rondelo {

// Callers the system queues for the running game before it refuses more.
inline constexpr int ListenQueueLength = 8;

// The whole message; anything else a caller sends is ignored.
inline constexpr std::string_view ShowRequest = "show\n";

// A socket address holds about a hundred bytes of path, far less than a player's folder may
// take. A longer path is reached through the open folder's entry in /proc/self/fd, which is
// short whatever the folder's own path; `folderFd` is that open folder.
class SocketPlace {
public:
    explicit SocketPlace(std::filesystem::path path);
    ~SocketPlace();
    SocketPlace(const SocketPlace&) = delete;
    SocketPlace& operator=(const SocketPlace&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // A non-blocking listening socket, or -1. The folder is made private to the player first
    // when `makeFolder`. Only a socket left there earlier is replaced; any other file at the
    // path makes it fail and stays as it is.
    int Listen(bool makeFolder);
    // The socket file this place listened on is still the one at the path.
    bool StillOurs() const;
    // Removes the socket file, but only the one this place made.
    void RemoveOurs();

private:
    bool OpenFolder();

    std::filesystem::path path_;
    std::string name_;
    int folderFd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool bound_ = false;
};

// True when a game listened at `path` and took the whole request within `timeoutMs`.
bool SendShowRequest(const std::filesystem::path& path, int timeoutMs);

}  // namespace rondelo
