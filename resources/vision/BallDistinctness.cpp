// SPDX-License-Identifier: GPL-3.0-or-later
#include "BallDistinctness.h"

#include <cmath>

namespace rondelo {

Lab BallDiscColour(const QImage& restingSprite, Vision vision) {
    // Everything scales with the sprite's width. A 41-pixel sprite gives scale 1, centre 20.5 and
    // radius 14; an 82-pixel sprite gives centre 41 and radius 28.
    const double scale = restingSprite.width() / 41.0;
    const double centre = 20.5 * scale;
    const double radius = 14 * scale;
    Lab sum;
    int count = 0;
    for (int y = 0; y < restingSprite.height(); ++y) {
        for (int x = 0; x < restingSprite.width(); ++x) {
            // Each pixel is tested at its centre, so pixel (20, 20) of a 41-pixel sprite lies
            // exactly on the ball's centre.
            if (std::hypot(x + 0.5 - centre, y + 0.5 - centre) > radius) continue;
            const QRgb pixel = restingSprite.pixel(x, y);
            const Lab lab = SeenLab(qRed(pixel), qGreen(pixel), qBlue(pixel), vision);
            sum.L += lab.L;
            sum.a += lab.a;
            sum.b += lab.b;
            ++count;
        }
    }
    // A sprite with no pixels inside the disc returns the zero Lab instead of dividing by zero.
    if (count == 0) return sum;
    return {sum.L / count, sum.a / count, sum.b / count};
}

DistanceTable BallDistances(const std::array<QImage, kBallColours>& restingSprites, Vision vision) {
    std::array<Lab, kBallColours> colours;
    for (int i = 0; i < kBallColours; ++i) colours[i] = BallDiscColour(restingSprites[i], vision);
    DistanceTable distances{};
    for (int i = 0; i < kBallColours; ++i) {
        // The table is filled in both directions, and its diagonal is zero because equal colours
        // give a distance of 0.
        for (int j = 0; j < kBallColours; ++j) distances[i][j] = Ciede2000(colours[i], colours[j]);
    }
    return distances;
}

ColourPair ClosestPair(const DistanceTable& distances, int count) {
    // Only pairs with j > i are scanned, and the strict comparison keeps the first pair met on a
    // tie. Indices are 0-based while the pair holds colour codes from 1. With a count below 2 the
    // result stays 0, 0 at infinite distance.
    ColourPair closest{0, 0, INFINITY};
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (distances[i][j] < closest.distance) closest = {i + 1, j + 1, distances[i][j]};
        }
    }
    return closest;
}

}  // namespace rondelo
