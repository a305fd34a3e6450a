// SPDX-License-Identifier: GPL-3.0-or-later
// The large pictures are painted band by band, and the board has no picture of its own while it
// shows the empty grid: what shows is still every picture as drawn.
#include "LargePictureChecks.h"
#include "PixelChecks.h"
#include "board/BoardPainter.h"
#include "sprites/SpriteSet.h"

namespace rondelo::testing {
namespace {

using LargePictures = WindowFixture;

TEST_F(LargePictures, ShowAsDrawn) {
    ExpectLargePicturesAsDrawn(form());
}

// The score label paints its own background, which must be what the window's background shows
// there: the flat silver inside of the score box.
TEST_F(LargePictures, TheScoreLabelCoversOnlyItsBoxsSilver) {
    const QImage background = LoadBitmapAsset(u"plansza");
    const QRect label = form().Label(4)->geometry();
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            ASSERT_EQ(background.pixel(x, y), qRgb(192, 192, 192)) << x << "," << y;
        }
    }
    form().Label(4)->setText(QStringLiteral("12345"));
    const QImage shown = Rendered(*form().Label(4));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(192, 192, 192));
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), qRgb(192, 192, 192));
}

// While the board shows the empty grid it holds no pixels of its own: its control paints the
// background there. The first ball drawn gives it its own, and clearing the board gives them back.
TEST(BoardPixels, HeldOnlyOnceABallIsDrawn) {
    const SpriteSet sprites;
    const TGra game{};
    BoardPainter painter(sprites, game);
    EXPECT_TRUE(painter.Board().isNull());
    painter.Zamaluj3(4, 4, 2, 3);
    ASSERT_FALSE(painter.Board().isNull());
    EXPECT_TRUE(Shows(painter.Board(), {182, 182}, sprites.Ball(2, 3)));
    EXPECT_TRUE(Shows(painter.Board(), {0, 0}, sprites.Empty(0, 0)));
    painter.WyczyscPlansze();
    EXPECT_TRUE(painter.Board().isNull());
}

}  // namespace
}  // namespace rondelo::testing
