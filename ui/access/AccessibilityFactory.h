// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own controls as assistive tools see them. Installing costs nothing: interfaces are
// made only when a tool asks for them.
#pragma once

namespace rondelo {

void InstallAccessibility();

}  // namespace rondelo
