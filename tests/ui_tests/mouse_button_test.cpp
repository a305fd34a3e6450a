// SPDX-License-Identifier: GPL-3.0-or-later
// Any mouse button presses a picture button down; only the left one clicks it.
#include <QSignalSpy>

#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

using OnlyTheLeftButtonClicks = PanelFixture;

TEST_F(OnlyTheLeftButtonClicks, RightAndMiddleMoveThePicturesButActOnNothing) {
    for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(other == Qt::RightButton ? "right" : "middle");
        SetUp();
        QSignalSpy sounds(&form().Sounds(), &SoundPlayer::played);
        for (int n : {2, 12}) {  // New Game would start a game, Close would ask
            ImageButton* b = toolbar(n);
            QTest::mousePress(b, other, Qt::NoModifier, {24, 24});
            EXPECT_EQ(b->picture(), sprites().Toolbar(n - 1, ButtonState::Pressed));
            QTest::mouseRelease(b, other, Qt::NoModifier, {24, 24});
            EXPECT_EQ(b->picture(), sprites().Toolbar(n - 1, ButtonState::Over));
        }
        EXPECT_FALSE(engine().PlanszaEnabled());
        EXPECT_FALSE(panels().Frames().FrameVisible());
        EXPECT_EQ(sounds.count(), 0);

        startNewGame();
        open(psConfirmNewGame);
        click(button("okno2ok"), other);
        EXPECT_EQ(panels().State(), psConfirmNewGame);
        EXPECT_FALSE(button("okno2ok")->isHidden());
    }
}

TEST_F(OnlyTheLeftButtonClicks, AnotherButtonDuringALeftPressDoesNotSpoilTheClick) {
    ImageButton* scores = toolbar(5);
    QTest::mousePress(scores, Qt::LeftButton, Qt::NoModifier, {24, 24});
    QTest::mouseClick(scores, Qt::RightButton, Qt::NoModifier, {24, 24});
    EXPECT_FALSE(panels().Frames().FrameVisible());
    QTest::mouseRelease(scores, Qt::LeftButton, Qt::NoModifier, {24, 24});
    EXPECT_EQ(panels().State(), psHighscores);
}

}  // namespace
}  // namespace rondelo::testing
