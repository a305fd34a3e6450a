// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

namespace rondelo {

// Where the board lies in the window picture and how its rounded corners are cut. The window
// picture draws the frame around the board and the corner cells draw the frame's curve, so both
// read these numbers.
inline constexpr QPoint kBoardOrigin{211, 141};
inline constexpr int kCellSize = 45;
inline constexpr int kBoardSize = 9 * kCellSize;
inline constexpr int kBevelWidth = 2;
inline constexpr int kBoardCornerRadius = 9;

}  // namespace rondelo
