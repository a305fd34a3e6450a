// SPDX-License-Identifier: GPL-3.0-or-later
// This user's entry in the system's user database.
#pragma once

#include <string>

namespace rondelo {

struct UserAccount {
    std::string home;   // empty when the database has no entry or no home for the user
    std::string login;  // empty likewise
};

// Asked only when needed: a network user database can be slow.
UserAccount ThisUsersAccount();

// The name the user logs in with: from the user database, else from the environment; empty
// when neither knows it.
std::string LoginName();

}  // namespace rondelo
