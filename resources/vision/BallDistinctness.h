// SPDX-License-Identifier: GPL-3.0-or-later
// How well the nine ball colours are told apart: the mean colour of each resting ball's inner
// disc, and the distances between those colours, for each kind of vision.
#pragma once

#include <QImage>
#include <array>

#include "ColourVision.h"

namespace rondelo {

inline constexpr int kBallColours = 9;
using DistanceTable = std::array<std::array<double, kBallColours>, kBallColours>;

// The mean CIELAB colour, as `vision` sees it, of the disc of radius 14 around the centre of a
// 41 x 41 resting ball sprite (both grow with a sprite drawn at a larger scale). The disc keeps
// clear of the ball's antialiased rim, so only the ball's own shading counts.
Lab BallDiscColour(const QImage& restingSprite, Vision vision);

// CIEDE2000 between the disc colours of every pair of the resting sprites of colours 1..9.
DistanceTable BallDistances(const std::array<QImage, kBallColours>& restingSprites, Vision vision);

struct ColourPair {
    int first = 0, second = 0;  // colour codes, first < second
    double distance = 0;
};

// The closest pair among colours 1..count.
ColourPair ClosestPair(const DistanceTable& distances, int count);

}  // namespace rondelo
