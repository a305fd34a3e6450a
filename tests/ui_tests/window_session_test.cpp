// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's requests: the window manager's close asks like the close button, the end of the
// session writes the scores unasked, another start brings the game to the front.
#include <QAction>

#include "HighScores.h"
#include "WindowFixture.h"
#include "WindowProbe.h"
#include "window/TrayMenu.h"

namespace rondelo::testing {
namespace {

class WindowSession : public WindowFixture {
protected:
    bool panelOpen() { return !toolbar(12)->isEnabled(); }
};

TEST_F(WindowSession, WindowManagerCloseAsksFirst) {
    EXPECT_FALSE(form().close());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(panels().State(), psConfirmClose);
    EXPECT_TRUE(panelOpen());

    panels().Click(FrameButton::okno2anuluj);
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(form().isVisible());

    // While another panel is open the request waits, as the close button does.
    ClickImage(form(), 5);
    ASSERT_EQ(panels().State(), psHighscores);
    EXPECT_FALSE(form().close());
    EXPECT_EQ(panels().State(), psHighscores);
}

TEST_F(WindowSession, AnsweringYesEndsTheGame) {
    form().close();
    panels().Click(FrameButton::okno2ok);
    EXPECT_FALSE(form().isVisible());
}

// The notification area's menu, in the game's language: Show brings the window back, New Game
// does what the toolbar's does, and Quit writes the scores and ends the game unasked.
TEST_F(WindowSession, TheTrayMenuShowsStartsAndQuits) {
    TrayMenu menu(form());
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) entries << action->text();
    }
    ASSERT_EQ(entries, QStringList({"Show Game", "New Game", "Quit"}));
    const auto choose = [&](const QString& entry) {
        for (QAction* action : menu.actions()) {
            if (action->text() == entry) action->trigger();
        }
    };

    form().showMinimized();
    choose("Show Game");
    EXPECT_FALSE(form().windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(form().isVisible());

    choose("New Game");  // the board is empty: at once
    EXPECT_TRUE(engine().TimerOn(Timer::PokazNowe));
    settle();
    choose("New Game");  // a game is under way: asked first
    EXPECT_EQ(panels().State(), psConfirmNewGame);
    EXPECT_TRUE(panelOpen());
    panels().Click(FrameButton::okno2anuluj);

    form().Files().Scores().Rows[0].Name = "Kept";
    choose("Quit");
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(WczytajWyniki(playerDir()).Rows[0].Name, "Kept");
}

TEST_F(WindowSession, EndOfSessionWritesTheScoresWithoutAsking) {
    form().Files().Scores().Rows[0].Name = "Kept";
    form().EndSession();
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(WczytajWyniki(playerDir()).Rows[0].Name, "Kept");
}

TEST_F(WindowSession, AnotherStartBringsTheMinimisedGameBack) {
    form().showMinimized();
    form().BringToFront();
    EXPECT_FALSE(form().isMinimized());
    EXPECT_TRUE(form().isVisible());
}

}  // namespace
}  // namespace rondelo::testing
