// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

namespace rondelo {

// A run-time folder of the test program's own, private and gone when it ends, set before the
// application starts. Qt asks for one at start: where XDG_RUNTIME_DIR is unset (a build machine,
// a container) it would warn and leave /tmp/runtime-USER behind, and where it is set the tests
// would share the desktop session's folder with a game the developer is playing.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder() { qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit()); }

private:
    QTemporaryDir folder_;  // made with mode 0700, as a run-time folder must be
};

}  // namespace rondelo
