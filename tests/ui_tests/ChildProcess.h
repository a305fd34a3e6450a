// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a forked child while this process's event loop runs on: the child may need this
// process to answer it, and one that blocks shows up as a failure rather than as a hung suite.
#pragma once

#include <signal.h>
#include <sys/wait.h>

#include <QTest>
#include <optional>

namespace rondelo::testing {

// The child's wait status, or nothing when it did not end within `timeoutMs` and was killed.
inline std::optional<int> WaitForChild(pid_t child, int timeoutMs = 10000) {
    int status = 0;
    if (QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, timeoutMs)) {
        return status;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

}  // namespace rondelo::testing
