// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's pictures, sounds, tooltips and the panels its buttons open.
#include <QHelpEvent>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include "WindowFixture.h"
#include "WindowProbe.h"
#include "controls/TGraphicHintWindow.h"

namespace rondelo::testing {
namespace {

using ToolbarTest = WindowFixture;

// Looks up a toolbar picture for a tag and button state in the given sprite set.
const QImage& Picture(const SpriteSet& sprites, int tag, ButtonState state) {
    return sprites.Toolbar(tag, state);
}

// Sends the ToolTip help event Qt sends when the pointer rests, at the widget's centre with the
// matching global position.
void AskForTooltip(QWidget* widget) {
    const QPoint local = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QCoreApplication::sendEvent(widget, &event);
}

TEST_F(ToolbarTest, ButtonsStandInTheirRowWithTheirNormalPictures) {
    // Left edges of buttons 2 to 12, indexed n - 2; the larger gap from 433 to 527 separates
    // buttons 10 and 11.
    const int left[] = {33, 83, 133, 183, 233, 283, 333, 383, 433, 527, 577};
    for (int n = 2; n <= 12; ++n) {
        SCOPED_TRACE(n);
        ImageButton* button = toolbar(n);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->tag(), n - 1);
        // Each button is 48 pixels square with tag n - 1, at y 70 except button 3 at y 69.
        EXPECT_EQ(button->geometry(), QRect(left[n - 2], n == 3 ? 69 : 70, 48, 48));
        EXPECT_EQ(button->picture(), Picture(sprites(), n - 1, ButtonState::Normal));
        EXPECT_TRUE(button->toolTip().startsWith(QString::fromStdString(form().Texts()[n])));
    }
    // Image1 is the background picture, no button of the row; there is no Image13.
    EXPECT_EQ(ImageOf(form(), 1)->kind(), ImageButton::Kind::Picture);
    EXPECT_TRUE(ImageOf(form(), 1)->toolTip().isEmpty());
    EXPECT_EQ(toolbar(13), nullptr);
}

TEST_F(ToolbarTest, PressReleaseAndLeaveSwapThePictures) {
    // Undo opens no panel, so after release the button stays in its Over picture until the pointer
    // leaves.
    ImageButton* undo = toolbar(8);  // opens no panel, so the release picture stays
    QTest::mousePress(undo, Qt::LeftButton, Qt::NoModifier, {24, 24});
    EXPECT_EQ(undo->picture(), Picture(sprites(), 7, ButtonState::Pressed));
    QTest::mouseRelease(undo, Qt::LeftButton, Qt::NoModifier, {24, 24});
    EXPECT_EQ(undo->picture(), Picture(sprites(), 7, ButtonState::Over));
    hover(undo, false);
    EXPECT_EQ(undo->picture(), Picture(sprites(), 7, ButtonState::Normal));
}

TEST_F(ToolbarTest, AClickNeedsTheReleaseOverTheButton) {
    struct Case {
        const char* name;
        QPoint release;
        bool opens;
    };
    // A release at y 80 falls below the 48-pixel button, so the press makes no click.
    const Case cases[] = {{"inside", {24, 24}, true}, {"outside", {24, 80}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp gives each case a fresh window.
        SetUp();
        ImageButton* scores = toolbar(5);
        QTest::mousePress(scores, Qt::LeftButton, Qt::NoModifier, {24, 24});
        QTest::mouseRelease(scores, Qt::LeftButton, Qt::NoModifier, c.release);
        EXPECT_EQ(panels().Frames().FrameVisible(), c.opens);
        // An open panel disables the toolbar button, so its enabled state is the opposite of the
        // panel's.
        EXPECT_EQ(scores->isEnabled(), !c.opens);
    }
}

TEST_F(ToolbarTest, EnteringAButtonLightsItWithASoundAndItsTooltipShows) {
    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    hover(toolbar(2), true);
    EXPECT_EQ(toolbar(2)->picture(), Picture(sprites(), 1, ButtonState::Over));
    ASSERT_EQ(sounds.count(), 1);
    // The first argument of the first emission is the sound played.
    EXPECT_EQ(sounds[0][0].value<Sound>(), Sound::Enter);

    AskForTooltip(toolbar(2));
    EXPECT_TRUE(HintWindowOf(form()).isVisible());
    EXPECT_EQ(HintWindowOf(form()).Caption(), "New Game (Ctrl+N)");
    hover(toolbar(2), false);
    EXPECT_FALSE(HintWindowOf(form()).isVisible());

    AskForTooltip(toolbar(3));
    // Pressing the button hides a tooltip that was already asked for.
    QTest::mousePress(toolbar(3), Qt::LeftButton);
    EXPECT_FALSE(HintWindowOf(form()).isVisible());
}

TEST_F(ToolbarTest, WhileAFrameIsVisibleButtonsStayDarkSilentAndWithoutTooltips) {
    click(toolbar(9));  // About
    ASSERT_TRUE(panels().Frames().FrameVisible());
    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    const QImage& normal = Picture(sprites(), 1, ButtonState::Normal);
    // The About button's own picture goes back to Normal once its panel is open.
    EXPECT_EQ(toolbar(9)->picture(), Picture(sprites(), 8, ButtonState::Normal));

    hover(toolbar(2), true);
    AskForTooltip(toolbar(2));
    EXPECT_EQ(toolbar(2)->picture(), normal);
    EXPECT_FALSE(HintWindowOf(form()).isVisible());

    // Even a notification that gets through leaves the button dark and its tooltip off.
    emit toolbar(2)->entered();
    EXPECT_EQ(toolbar(2)->picture(), normal);
    EXPECT_TRUE(toolbar(2)->toolTip().isEmpty());
    EXPECT_EQ(sounds.count(), 0);

    // The tooltip comes back at the first notification after the panel closes.
    panels().Click(FrameButton::infook);
    ASSERT_FALSE(panels().Frames().FrameVisible());
    // Leaving the button is the first notification after the panel closes, and it restores the
    // tooltip.
    hover(toolbar(2), false);
    EXPECT_EQ(toolbar(2)->toolTip(), "New Game (Ctrl+N)");
}

TEST_F(ToolbarTest, WithSoundsOffNothingPlaysAndNothingElseChanges) {
    applyOptions([](GameOptions& options) { options.Sound = false; });
    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    hover(toolbar(2), true);
    EXPECT_EQ(toolbar(2)->picture(), Picture(sprites(), 1, ButtonState::Over));
    startNewGame();
    pressCell(0, 0);
    click(toolbar(8));
    EXPECT_EQ(sounds.count(), 0);
    // Selecting a cell and clicking Undo still run as usual; only the sounds are silent.
    EXPECT_TRUE(engine().BoardHasBalls());
}

TEST_F(ToolbarTest, PanelButtonsOpenTheirPanelsAndPause) {
    struct Case {
        int image;
        PanelState state;
    };
    // The toolbar image each case clicks and the panel state it must open.
    const Case cases[] = {{3, psLoadGame}, {5, psHighscores},   {6, psOptions},
                          {9, psAbout},    {10, psHelpMissing}, {12, psConfirmClose}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        SetUp();
        QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
        click(toolbar(c.image));
        EXPECT_EQ(panels().State(), c.state);
        EXPECT_TRUE(panels().Frames().FrameVisible());
        EXPECT_FALSE(toolbar(2)->isEnabled());
        ASSERT_GE(sounds.count(), 1);
        // The first sound of any panel button is the click.
        EXPECT_EQ(sounds[0][0].value<Sound>(), Sound::Klik);
    }
}

TEST_F(ToolbarTest, SaveOnAnEmptyBoardOnlyClicks) {
    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    // With no game to save, Save plays its click but opens nothing, so the buttons stay enabled.
    click(toolbar(4));
    EXPECT_FALSE(panels().Frames().FrameVisible());
    EXPECT_TRUE(toolbar(2)->isEnabled());
    EXPECT_EQ(sounds.count(), 1);

    startNewGame();
    click(toolbar(4));
    EXPECT_EQ(panels().State(), psSaveGame);
    EXPECT_FALSE(toolbar(2)->isEnabled());
}

TEST_F(ToolbarTest, MinimiseAndHideBothLeaveAWayBack) {
    click(toolbar(11));
    EXPECT_TRUE(form().windowState() & Qt::WindowMinimized);
    // Minimising does not open a panel, so the buttons remain enabled.
    EXPECT_TRUE(toolbar(2)->isEnabled());  // minimising does not pause
    form().showNormal();
    QCoreApplication::processEvents();  // the desktop's answer to showNormal

    // The offscreen desktop has neither a notification area nor a window manager: nothing can
    // take the window away, so after a moment the game goes on as if Hide had only clicked.
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "a notification area is present";
    startNewGame();
    selectABall();
    ASSERT_TRUE(engine().TimerOn(Timer::Podskoki));
    // Hide stops the bounce at once; with nothing to take the window away, the bounce comes back
    // within two seconds.
    click(toolbar(7));
    EXPECT_FALSE(engine().TimerOn(Timer::Podskoki));
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine().TimerOn(Timer::Podskoki); }, 2000));
    EXPECT_FALSE(form().windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(form().Plansza()->isEnabled());
    EXPECT_TRUE(toolbar(12)->isEnabled());
}

}  // namespace
}  // namespace rondelo::testing
