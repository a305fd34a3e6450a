// SPDX-License-Identifier: GPL-3.0-or-later
// The local socket through which a later start asks the running game to come to the front.
// It has no file: its name lives in the kernel's abstract namespace and is made from the player
// folder's identity, so every start meant for the same files finds it, whatever its environment
// or the path that led it to the folder, and nothing on disk can remove, replace or block it.
// Such a name is open to every user, so each end believes the other only when it runs as the
// same user. Plain POSIX: Qt's own local sockets would pull the whole network module into every
// start.
#pragma once

#include <string>
#include <string_view>

#include "FolderLock.h"

namespace rondelo {

// Callers the system queues for the running game before it refuses more.
inline constexpr int ListenQueueLength = 8;

// The whole request; anything else a caller sends is ignored. The game answers once it has come
// to the front: a game that is stopped or hangs takes calls into its queue but never answers.
inline constexpr std::string_view ShowRequest = "show\n";
inline constexpr std::string_view ShownAnswer = "shown\n";

// The socket's name for the game of one player folder.
std::string InstanceSocketName(const FolderIdentity& folder);

// A non-blocking listening socket under `name`, or -1 (the name is taken).
int ListenAt(std::string_view name);

// The peer on a connected socket runs as this user.
bool PeerIsThisUser(int fd);

// True when a game of this user listens at `name` and answers the request within `timeoutMs`.
bool AskToShow(std::string_view name, int timeoutMs);

}  // namespace rondelo
