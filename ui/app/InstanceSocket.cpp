// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "AppId.h"

namespace rondelo {

namespace {

using Clock = std::chrono::steady_clock;

// An abstract name starts with a NUL byte and is exactly as long as the length says. A name too
// long for it is never cut short, which would name another socket: it gets no address at all.
struct Address {
    sockaddr_un socket{};
    socklen_t length = 0;
};

Address AddressOf(std::string_view name) {
    Address address;
    address.socket.sun_family = AF_UNIX;
    if (name.size() >= sizeof(address.socket.sun_path)) return address;
    std::memcpy(address.socket.sun_path + 1, name.data(), name.size());
    address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

const sockaddr* AsSocketAddress(const Address& address) {
    return reinterpret_cast<const sockaddr*>(&address.socket);
}

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Reads the answer as it comes in pieces, until it is whole or the time is up.
bool AnswerArrives(int fd, Clock::time_point deadline) {
    std::array<char, ShownAnswer.size()> received{};
    std::size_t size = 0;
    while (size < received.size()) {
        pollfd waiting{fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t count = recv(fd, received.data() + size, received.size() - size, 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) return false;
        size += static_cast<std::size_t>(count);
    }
    return std::string_view(received.data(), size) == ShownAnswer;
}

}  // namespace

std::string InstanceSocketName(const FolderIdentity& folder) {
    char identity[40];
    std::snprintf(identity, sizeof identity, "/%" PRIxMAX "-%" PRIxMAX,
                  static_cast<uintmax_t>(folder.device), static_cast<uintmax_t>(folder.inode));
    return ApplicationId + std::string(identity);
}

int ListenAt(std::string_view name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const Address address = AddressOf(name);
    if (bind(fd, AsSocketAddress(address), address.length) != 0 ||
        listen(fd, ListenQueueLength) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == geteuid();
}

bool AskToShow(std::string_view name, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Against a full queue the call waits its turn, but no longer than the patience allows.
    const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    const Address address = AddressOf(name);
    const bool answered = connect(fd, AsSocketAddress(address), address.length) == 0 &&
                          PeerIsThisUser(fd) &&
                          send(fd, ShowRequest.data(), ShowRequest.size(), MSG_NOSIGNAL) ==
                              static_cast<ssize_t>(ShowRequest.size()) &&
                          AnswerArrives(fd, deadline);
    close(fd);
    return answered;
}

}  // namespace rondelo
