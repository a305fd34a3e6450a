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
