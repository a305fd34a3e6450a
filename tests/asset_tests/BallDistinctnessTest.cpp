// SPDX-License-Identifier: GPL-3.0-or-later
// The ball colours stay apart for every kind of vision, measured on the drawn resting balls; and
// the measurement itself against published figures.

#include <gtest/gtest.h>

#include "Assets.h"
#include "BallDistinctness.h"

namespace rondelo {
namespace {

std::array<QImage, kBallColours> RestingBalls() {
    std::array<QImage, kBallColours> balls;
    for (int colour = 1; colour <= kBallColours; ++colour) {
        balls[colour - 1] = LoadBitmapAsset(QString("B%1").arg(colour) + "3");
    }
    return balls;
}

TEST(BallDistinctness, EveryColourSetKeepsItsFloorForEveryVision) {
    struct Floor {
        int colours;
        Vision vision;
        double distance;
    };
    const Floor kFloors[] = {
        {5, Vision::Normal, 12},     {5, Vision::Protanopia, 12}, {5, Vision::Deuteranopia, 12},
        {5, Vision::Tritanopia, 12}, {7, Vision::Protanopia, 8},  {7, Vision::Deuteranopia, 8},
        {7, Vision::Tritanopia, 8},  {9, Vision::Normal, 20},
    };
    const auto balls = RestingBalls();
    for (const Floor& floor : kFloors) {
        const ColourPair closest = ClosestPair(BallDistances(balls, floor.vision), floor.colours);
        EXPECT_GE(closest.distance, floor.distance)
            << floor.colours << " colours, " << VisionName(floor.vision) << ": colours "
            << closest.first << " and " << closest.second;
    }
}

// Sharma, Wu and Dalal (2005), pairs 1, 7, 17, 25 and 34 of their test data.
TEST(BallDistinctness, Ciede2000MatchesPublishedPairs) {
    struct Case {
        Lab first, second;
        double distance;
    };
    const Case kCases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Case& c : kCases) {
        EXPECT_NEAR(Ciede2000(c.first, c.second), c.distance, 1e-4);
        EXPECT_NEAR(Ciede2000(c.second, c.first), c.distance, 1e-4);
    }
}

// sRGB (200, 120, 60), which no simulation takes out of the screen's range, worked out by hand
// through Machado, Oliveira and Fernandes' matrices at full severity in linear sRGB.
TEST(BallDistinctness, EachVisionIsSimulatedWithItsPublishedMatrix) {
    const struct {
        Vision vision;
        std::array<uint8_t, 3> seen;
    } kRows[] = {
        {Vision::Normal, {200, 120, 60}},
        {Vision::Protanopia, {143, 129, 54}},
        {Vision::Deuteranopia, {162, 147, 60}},
        {Vision::Tritanopia, {218, 103, 107}},
    };
    for (const auto& row : kRows) {
        EXPECT_EQ(SimulatedRgb(200, 120, 60, row.vision), row.seen) << VisionName(row.vision);
    }
}

TEST(BallDistinctness, SeenColoursKeepGreysAndMeasureInCielab) {
    const Lab red = SeenLab(255, 0, 0, Vision::Normal);
    EXPECT_NEAR(red.L, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
    // Every simulation leaves greys grey, and takes the red-green contrast from two of them.
    for (Vision vision : kVisions) {
        SCOPED_TRACE(VisionName(vision).data());
        const Lab white = SeenLab(255, 255, 255, vision);
        EXPECT_NEAR(white.L, 100, 0.01);
        EXPECT_NEAR(Ciede2000(white, {100, 0, 0}), 0, 0.01);
        const Lab grey = SeenLab(128, 128, 128, vision);
        EXPECT_NEAR(std::hypot(grey.a, grey.b), 0, 0.01);
    }
    const Lab ruby = SeenLab(200, 40, 40, Vision::Normal);
    const Lab olive = SeenLab(110, 110, 40, Vision::Normal);
    EXPECT_GT(Ciede2000(ruby, olive), 30);
    for (Vision vision : {Vision::Protanopia, Vision::Deuteranopia}) {
        EXPECT_LT(Ciede2000(SeenLab(200, 40, 40, vision), SeenLab(110, 110, 40, vision)),
                  Ciede2000(ruby, olive) / 2)
            << VisionName(vision);
    }
}

}  // namespace
}  // namespace rondelo
