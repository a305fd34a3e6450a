// SPDX-License-Identifier: GPL-3.0-or-later
// At ratio 2 the window shows the 2x pictures pixel for pixel, in the same layout, and its outline
// follows the curves in device pixels.
#include "LargePictureChecks.h"
#include "PixelChecks.h"
#include "WindowFixture.h"
#include "WindowProbe.h"
#include "sprites/Assets.h"

namespace rondelo::testing {
namespace {

using DoubleDensityTest = WindowFixture;

TEST_F(DoubleDensityTest, ABallCellShowsTheDoubleSprite) {
    ASSERT_EQ(form().PixelRatio(), 2.0);
    const QImage ball = LoadBitmapAsset(u"B43", DoubleScale);
    EXPECT_EQ(sprites().Ball(4, 3).convertToFormat(QImage::Format_RGB32), ball);

    HostOf(form()).Zamaluj(90, 135, 4, 3, "");
    const QImage board = BoardPictureOf(form());
    EXPECT_EQ(board.size(), QSize(810, 810));
    EXPECT_EQ(board.devicePixelRatio(), 2.0);
    EXPECT_TRUE(Shows(board, QPoint(92, 137) * 2, ball));
    // The cells around it keep the empty grid of the 2x set.
    EXPECT_TRUE(Shows(board, QPoint(0, 0), LoadBitmapAsset(u"PUSTYLG", DoubleScale)));
    EXPECT_TRUE(Shows(board, QPoint(45, 135) * 2, LoadBitmapAsset(u"PUSTY", DoubleScale)));
}

TEST_F(DoubleDensityTest, LargePicturesShowAsDrawn) {
    ExpectLargePicturesAsDrawn(form());
}

TEST_F(DoubleDensityTest, LayoutAndHitTestsStayInPixelsOfTheLayout) {
    EXPECT_EQ(form().size(), QSize(654, 575));
    EXPECT_EQ(form().Plansza()->geometry(), QRect(211, 141, 405, 405));
    EXPECT_EQ(toolbar(2)->size(), QSize(48, 48));
    startNewGame();
    // A press in the middle of a cell picks that cell, as at ratio 1.
    for (int cell = 0; cell < 81; ++cell) {
        if (game().Board[cell % 9][cell / 9] == 0) continue;
        pressCell(cell % 9, cell / 9);
        EXPECT_TRUE(engine().TimerOn(Timer::Podskoki));
        return;
    }
    FAIL() << "a new game places balls";
}

TEST_F(DoubleDensityTest, OutlineFollowsTheCurvesInDevicePixels) {
    const QRegion& shape = form().DeviceShape();
    ASSERT_FALSE(shape.isEmpty());
    EXPECT_TRUE(form().mask().isEmpty());  // a layout-pixel mask would step the curves
    for (QPoint corner : {QPoint(0, 68), QPoint(1307, 68), QPoint(0, 1149), QPoint(1307, 1149),
                          QPoint(0, 0), QPoint(200, 10)}) {
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
    }
    EXPECT_TRUE(shape.contains(QPoint(654, 600)));
    EXPECT_TRUE(shape.contains(QPoint(1, 300)));  // the straight left edge, past its edge pixel

    // Along the body's top-left curve (radius 20, so 40 device rows from y = 68) the outline
    // moves within a pixel of the layout: the two device rows of one layout row start apart.
    const auto firstInside = [&](int y) {
        for (int x = 0; x < 1308; ++x) {
            if (shape.contains(QPoint(x, y))) return x;
        }
        return -1;
    };
    int finerRows = 0;
    for (int y = 68; y < 108; y += 2) finerRows += firstInside(y) != firstInside(y + 1);
    EXPECT_GT(finerRows, 0);
    EXPECT_GT(firstInside(68), firstInside(100));
}

}  // namespace
}  // namespace rondelo::testing
