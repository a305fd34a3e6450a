// SPDX-License-Identifier: GPL-3.0-or-later
// The local socket through which a later start asks the running game to come to the front.
// Plain POSIX: Qt's own local sockets would pull the whole network module into every start.
#pragma once

#include <sys/un.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace rondelo {

// The whole message; anything else a caller sends is ignored.
inline constexpr std::string_view ShowRequest = "show\n";

// Where the running game of this player folder listens: a private folder inside it.
std::filesystem::path InstanceSocketPath(const std::filesystem::path& playerDir);

// The socket's address, or nothing when its path does not fit an address: cutting it short
// would name another file.
std::optional<sockaddr_un> InstanceSocketAddress(const std::filesystem::path& playerDir);

// A non-blocking listening socket at `address`, or -1. Only a socket left there earlier is
// replaced; any other file at that path makes it fail and stays as it is.
int ListenForShowRequests(const sockaddr_un& address);

// Removes the entry at `path` only when it is a socket; any other file stays.
void RemoveSocketFile(const char* path);

// True when a game listened at `address` and took the whole request.
bool SendShowRequest(const sockaddr_un& address);

}  // namespace rondelo
