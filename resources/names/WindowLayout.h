// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size, where the board lies on the window's background and how its rounded corners
// are cut, in window pixels. The generator draws the background, the frame around the board and
// the corner cells by these numbers; the game sizes its window and places its board by them.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>

namespace rondelo {

inline constexpr QSize kWindowSize{654, 575};
inline constexpr QPoint kBoardOrigin{211, 141};
inline constexpr int kCellSize = 45;
inline constexpr int kBoardSize = 9 * kCellSize;
inline constexpr int kBevelWidth = 2;
inline constexpr int kBoardCornerRadius = 9;
// The frames engraved round the score and the next colours, each with its heading inside.
inline constexpr QRectF kScoreFrame{16.5, 160.5, 172, 160};
inline constexpr QRectF kPreviewFrame{16.5, 339.5, 172, 160};

}  // namespace rondelo
