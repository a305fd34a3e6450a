// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score name entry gives the keyboard back when it closes: keys typed afterwards reach
// the window, not the hidden entry.
#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

using NameEntryFocus = PanelFixture;

// Keys as the window system delivers them: to whatever has the focus.
void Type(QWidget& window, const char* keys) {
    for (const char* key = keys; *key; ++key) QTest::keyClick(window.windowHandle(), *key);
}

TEST_F(NameEntryFocus, KeysAfterTheEntryClosesNeverReachTheNextName) {
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    startNewGame();
    endGame(95);
    ASSERT_EQ(panels().State(), psNewHighscore);
    auto* edit = control<QLineEdit>("NewScoreEdit");
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->hasFocus());
    Type(form(), "P1");
    click(button("NewScoreOK"));
    EXPECT_EQ(form().Files().Scores().Rows[1].Name, "P1");

    EXPECT_FALSE(edit->hasFocus());
    EXPECT_NE(form().focusWidget(), edit);
    // Typed with the list open and during the next game, as a player might.
    Type(form(), "zzz");
    click(button("ScoreOK"));
    startNewGame();
    Type(form(), "zzz");

    endGame(96);
    ASSERT_EQ(panels().State(), psNewHighscore);
    EXPECT_EQ(edit->text(), "P1");  // the name typed last time, and nothing more
    EXPECT_TRUE(edit->hasFocus());
}

}  // namespace
}  // namespace rondelo::testing
