// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace rondelo {

// Sizes and positions are at scale 1; `scale` multiplies them all (see BallSprites.h).

// Which empty cell: the plain one or one of the four board corners.
enum class CellKind { Plain, TopLeft, TopRight, BottomLeft, BottomRight };

// The empty grid sitting in its well, the frame's two-pixel sunken edge around it: 409 x 409.
// The frame's edge follows the board's rounded corners.
QImage BoardInWell(int scale);

// The empty 9 x 9 grid with its rounded corners, 405 x 405.
QImage EmptyBoard(int scale);

// One empty 45 x 45 cell, cut from the empty grid so that cells and grid always agree.
QImage EmptyCell(CellKind kind, int scale);

// The grid line a half-step ball lies across, without the ball: 41 x 41 silver with black rows
// (or columns) 19-20 and white 21-22.
QImage GridLineSprite(bool vertical, int scale);

}  // namespace rondelo
