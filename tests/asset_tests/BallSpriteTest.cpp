// SPDX-License-Identifier: GPL-3.0-or-later
// The balls: where each frame lies in its sprite, the half-step sprites, and the nine hues.

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <functional>

#include "Assets.h"
#include "PixelScan.h"

namespace rondelo {
namespace {

QImage Ball(int colour, int frame, int scale = 1) {
    return LoadBitmapAsset(QString("B%1%2").arg(colour).arg(frame), scale);
}

TEST(BallSprites, EveryFrameFillsExactlyItsBox) {
    // Extents as first and last non-silver column and row, inclusive.
    const QRect kBoxes[] = {
        QRect(QPoint(13, 13), QPoint(27, 27)),  // small
        QRect(QPoint(9, 9), QPoint(31, 31)),    // medium
        QRect(QPoint(2, 2), QPoint(38, 38)),    // at rest
        QRect(QPoint(2, 5), QPoint(38, 38)),    // squashed onto the floor
        QRect(QPoint(2, 0), QPoint(38, 36)),    // lifted
    };
    for (int scale : kScales) {
        for (int colour = 1; colour <= 9; ++colour) {
            for (int frame = 1; frame <= 5; ++frame) {
                SCOPED_TRACE(testing::Message()
                             << "colour " << colour << " frame " << frame << " scale " << scale);
                const QImage sprite = Ball(colour, frame, scale);
                ASSERT_EQ(sprite.size(), QSize(41, 41) * scale);
                EXPECT_EQ(NonSilverExtent(sprite, sprite.rect()), Scaled(kBoxes[frame - 1], scale));
            }
        }
    }
}

// One half-step sprite at one scale against the medium ball of the same scale.
void ExpectMediumBallAcrossLine(const QImage& half, const QImage& medium, bool vertical,
                                int scale) {
    const int size = 41 * scale;
    for (int along = 0; along < size; ++along) {
        for (int across = 0; across < size; ++across) {
            const int x = vertical ? across : along;
            const int y = vertical ? along : across;
            const bool onLine = across >= 19 * scale && across < 23 * scale;
            const bool besideBall = along < 9 * scale || along >= 32 * scale;
            // The medium ball spans 9..31, centred on 20.5; its antialiased rim blends into the
            // line and into silver differently, so only its solid core counts.
            const double centre = 20.5 * scale;
            const bool inCore = std::hypot(x + 0.5 - centre, y + 0.5 - centre) < 10.5 * scale;
            if (!onLine || inCore) {
                ASSERT_TRUE(SameRgb(half.pixel(x, y), medium.pixel(x, y))) << x << "," << y;
            } else if (besideBall) {
                ASSERT_TRUE(SameRgb(half.pixel(x, y),
                                    across < 21 * scale ? qRgb(0, 0, 0) : qRgb(255, 255, 255)))
                    << x << "," << y;
            }
        }
    }
}

TEST(BallSprites, HalfStepIsTheMediumBallAcrossTheGridLine) {
    for (int scale : kScales) {
        for (int colour = 1; colour <= 9; ++colour) {
            for (bool vertical : {false, true}) {
                SCOPED_TRACE(testing::Message() << "colour " << colour << " vertical " << vertical
                                                << " scale " << scale);
                const QImage half =
                    LoadBitmapAsset(QString("B%1").arg(colour) + (vertical ? "2V" : "2H"), scale);
                ExpectMediumBallAcrossLine(half, Ball(colour, 2, scale), vertical, scale);
            }
        }
    }
}

TEST(BallSprites, ColoursShowTheirHues) {
    // The average colour of each resting ball, judged by the hue family it must belong to.
    const std::function<bool(const QColor&)> kHues[] = {
        [](const QColor& c) { return c.hue() >= 15 && c.hue() <= 35 && c.value() < 150; },  // brown
        [](const QColor& c) { return c.hue() <= 8 || c.hue() >= 352; },                     // red
        [](const QColor& c) { return c.hue() >= 215 && c.hue() <= 240; },                   // blue
        [](const QColor& c) { return c.hue() >= 48 && c.hue() <= 62; },  // yellow
        [](const QColor& c) {
            return c.hue() >= 100 && c.hue() <= 140 && c.value() > 135;
        },                                                                 // green
        [](const QColor& c) { return c.hue() >= 290 && c.hue() <= 310; },  // magenta
        [](const QColor& c) { return c.hue() >= 175 && c.hue() <= 195; },  // cyan
        [](const QColor& c) {
            return c.hue() >= 22 && c.hue() <= 40 && c.value() > 175;
        },  // orange
        [](const QColor& c) {
            return c.hue() >= 120 && c.hue() <= 150 && c.value() < 120;
        },  // dark green
    };
    for (int colour = 1; colour <= 9; ++colour) {
        const QImage sprite = Ball(colour, 3);
        double red = 0, green = 0, blue = 0;
        int count = 0;
        for (int y = 8; y <= 32; ++y) {
            for (int x = 8; x <= 32; ++x) {
                const QRgb pixel = sprite.pixel(x, y);
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
                ++count;
            }
        }
        const QColor average(red / count, green / count, blue / count);
        EXPECT_TRUE(kHues[colour - 1](average))
            << "colour " << colour << " averages " << average.name().toStdString() << " hue "
            << average.hue();
    }
}

}  // namespace
}  // namespace rondelo
