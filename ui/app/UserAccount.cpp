// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <QString>
#include <vector>

namespace rondelo {

UserAccount ThisUsersAccount() {
    // sysconf gives -1 when the system sets no limit, and 16384 bytes are used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An error or a missing entry gives an account with empty home and login.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return {found->pw_dir ? found->pw_dir : "", found->pw_name ? found->pw_name : ""};
}

std::string LoginName() {
    std::string login = ThisUsersAccount().login;
    // USER is tried first, LOGNAME only if USER was empty too.
    for (const char* variable : {"USER", "LOGNAME"}) {
        if (login.empty()) login = qEnvironmentVariable(variable).toStdString();
    }
    return login;
}

}  // namespace rondelo
