// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's requests: the window manager's close asks like the close button, the end of the
// session writes the scores unasked, another start brings the game to the front.
#include "HighScores.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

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
