// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that decides where this run's files live, from the executable's folder, the
// folders fixed when the game was built and the XDG variables.
#pragma once

#include "GameFolders.h"

namespace rondelo {

// Needs the application object (for the executable's folder). Throws NoHomeFolder.
GameFolders FoldersForThisRun();

}  // namespace rondelo
