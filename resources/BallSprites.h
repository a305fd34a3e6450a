// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

namespace rondelo {

// Every drawing function takes `scale`, the device pixels per pixel of the game's layout: 1 for
// the pictures as the game lays them out, 2 for screens of double density. Sizes, positions and
// extents given here are at scale 1 and grow with it.

// Where the ball of frame 1..5 lies inside its 41 x 41 sprite: small, medium, at rest, squashed
// onto the floor, lifted.
QRect BallFrameBox(int frame);

// Ball of colour 1..9 in frame 1..5 on silver, 41 x 41; `withSymbol` adds its colour's shape.
QImage BallSprite(int colour, int frame, int scale, bool withSymbol = false);

// Medium ball of colour 1..9 lying across the grid line between two cells, 41 x 41.
QImage HalfStepSprite(int colour, bool vertical, int scale, bool withSymbol = false);

// The preview's sign for "no preview": a grey ball with a question mark, 45 x 45.
QImage NoNextSprite(int scale);

}  // namespace rondelo
