// SPDX-License-Identifier: GPL-3.0-or-later
// The game's names towards the desktop: the desktop entry, the icon and the metainfo use the
// application id, the window manager sees the window class.
#pragma once

namespace rondelo {

inline constexpr const char* ApplicationId = "io.github.rondelo.Rondelo";
inline constexpr const char* WindowClass = "rondelo";

}  // namespace rondelo
