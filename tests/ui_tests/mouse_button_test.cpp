// SPDX-License-Identifier: GPL-3.0-or-later
// Any mouse button presses a picture button down; only the left one clicks it.
#include <QSignalSpy>

#include "WindowProbe.h"
#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

using OnlyTheLeftButtonClicks = PanelFixture;

TEST_F(OnlyTheLeftButtonClicks, RightAndMiddleMoveThePicturesButActOnNothing) {
    for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(other == Qt::RightButton ? "right" : "middle");
        SetUp();
        QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
        for (int n : {2, 12}) {  // New Game would start a game, Close would ask
            ImageButton* b = toolbar(n);
            QTest::mousePress(b, other, Qt::NoModifier, {24, 24});
            EXPECT_EQ(b->picture(), sprites().Toolbar(n - 1, ButtonState::Pressed));
            QTest::mouseRelease(b, other, Qt::NoModifier, {24, 24});
            EXPECT_EQ(b->picture(), sprites().Toolbar(n - 1, ButtonState::Over));
        }
        EXPECT_FALSE(boardEnabled());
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

// A double click, as the window system sends it: press, release, the second press as a double
// click, release. A picture button clicks once and shows its pressed picture for both presses; the
// board takes both presses, so the second press acts on the board like the first.
TEST_F(OnlyTheLeftButtonClicks, ADoubleClickClicksAButtonOnceAndPressesTheBoardTwice) {
    const auto doubleClick = [](QWidget* widget, QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    };
    startNewGame();
    open(psOptions);
    ImageButton* box = button("Check1");
    QSignalSpy clicks(box, &ImageButton::clicked);
    QSignalSpy doubles(box, &ImageButton::doubleClicked);
    QSignalSpy downs(box, &ImageButton::mouseDown);
    const QImage before = box->picture();
    doubleClick(box, box->rect().center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(downs.count(), 2);
    EXPECT_NE(box->picture(), before);  // toggled once, not back again
    click(button("ScoreDelete"));

    QSignalSpy presses(form().Plansza(), &PictureView::pressed);
    const QPoint cell(4 * CellPixels + 22, 4 * CellPixels + 22);
    doubleClick(form().Plansza(), cell);
    ASSERT_EQ(presses.count(), 2);
    for (const QList<QVariant>& press : presses) {
        EXPECT_EQ(press.at(0).toPoint(), cell);
        EXPECT_EQ(press.at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    }
}

}  // namespace
}  // namespace rondelo::testing
