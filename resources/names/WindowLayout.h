// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size, where the board lies on the window's background and how its rounded corners
// are cut, in window pixels. The generator draws the background, the frame around the board and
// the corner cells by these numbers; the game sizes its window and places its board by them.
#pragma once

#include <QPoint>
#include <QSize>

namespace rondelo {

inline constexpr QSize kWindowSize{654, 575};
inline constexpr QPoint kBoardOrigin{211, 141};
inline constexpr int kCellSize = 45;
inline constexpr int kBoardSize = 9 * kCellSize;
inline constexpr int kBevelWidth = 2;
inline constexpr int kBoardCornerRadius = 9;

}  // namespace rondelo
