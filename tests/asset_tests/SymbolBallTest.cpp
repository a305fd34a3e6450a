// SPDX-License-Identifier: GPL-3.0-or-later
// The balls with symbols: the same pictures as the plain balls outside the ball, and nine shapes
// that differ from each other in black and white, in every frame and at both scales.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "Assets.h"
#include "PixelScan.h"

namespace rondelo {
namespace {

std::vector<QString> BallNames(int colour) {
    std::vector<QString> names;
    for (int frame = 1; frame <= 5; ++frame)
        names.push_back(QString("B%1%2").arg(colour).arg(frame));
    names.push_back(QString("B%1").arg(colour) + "2H");
    names.push_back(QString("B%1").arg(colour) + "2V");
    return names;
}

// The picture in black and white: the light pixels of the symbol's fill.
QImage WhiteMarks(const QImage& picture) {
    QImage marks(picture.size(), QImage::Format_Mono);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            marks.setPixel(x, y, qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235 ? 1 : 0);
        }
    }
    return marks;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixelIndex(x, y) != b.pixelIndex(x, y);
    }
    return count;
}

TEST(SymbolBalls, EachBallPictureHasItsSymbolAndKeepsTheRestOfThePlainPicture) {
    for (int scale : kScales) {
        for (int colour = 1; colour <= 9; ++colour) {
            for (const QString& name : BallNames(colour)) {
                SCOPED_TRACE(testing::Message() << name.toStdString() << " scale " << scale);
                const QImage plain = LoadBitmapAsset(name, scale);
                const QImage marked = LoadBitmapAsset(name, scale, PictureSet::SymbolBalls);
                ASSERT_EQ(marked.size(), plain.size());
                QRect changed;
                for (int y = 0; y < plain.height(); ++y) {
                    for (int x = 0; x < plain.width(); ++x) {
                        if (!SameRgb(plain.pixel(x, y), marked.pixel(x, y))) {
                            changed |= QRect(x, y, 1, 1);
                        }
                    }
                }
                // The symbol lies well inside the ball: the silver and the grid line are kept.
                ASSERT_FALSE(changed.isEmpty());
                EXPECT_TRUE(NonSilverExtent(plain, plain.rect()).contains(changed));
                EXPECT_GT(WhiteMarks(marked).rect().width(), 0);
            }
        }
    }
}

// In black and white, any two colours' resting balls differ in a good share of the symbol, and
// even the smallest frame keeps them apart.
TEST(SymbolBalls, NineShapesApartInBlackAndWhite) {
    struct Floor {
        int frame;
        int scale;
        int pixels;
    };
    // About a twelfth of a resting symbol's white, and a few pixels of the smallest ball.
    const Floor kFloors[] = {{3, 1, 25}, {3, 2, 100}, {1, 1, 3}, {1, 2, 12}};
    for (const Floor& floor : kFloors) {
        std::vector<QImage> marks;
        for (int colour = 1; colour <= 9; ++colour) {
            marks.push_back(
                WhiteMarks(LoadBitmapAsset(QString("B%1%2").arg(colour).arg(floor.frame),
                                           floor.scale, PictureSet::SymbolBalls)));
        }
        for (int a = 0; a < 9; ++a) {
            for (int b = a + 1; b < 9; ++b) {
                EXPECT_GE(DifferingPixels(marks[a], marks[b]), floor.pixels)
                    << "colours " << a + 1 << " and " << b + 1 << ", frame " << floor.frame
                    << " scale " << floor.scale;
            }
        }
    }
}

}  // namespace
}  // namespace rondelo
