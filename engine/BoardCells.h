// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers over board cells shared by the engine's sources.
#pragma once

#include "Game.h"

namespace rondelo {

struct CellStep {
    int DX;
    int DY;
};

inline constexpr bool OnBoard(int x, int y) {
    return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize;
}

// Sprite frame of a ball at rest.
inline constexpr int RestFrame = 3;
// Balls of every placement after the first of a game.
inline constexpr int BallsPerPlacement = 3;

// Pixel corner of a cell on the board picture.
inline constexpr int CellPixel(int cell) {
    return CellPixels * cell;
}

}  // namespace rondelo
