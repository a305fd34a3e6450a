// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, loading and the options panel as the engine sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"

namespace rondelo {
namespace {

using Calls = std::vector<std::string>;

SavedGameState TwoBallGame(bool showNext) {
    SavedGameState saved;
    saved.Board = BoardFrom({"7........", ".........", ".........", ".........", ".........",
                             ".........", ".........", ".........", "........2"});
    saved.Score = 412;
    saved.Next = {0, 3, 1, 6};
    saved.ColorCount = 7;
    saved.ShowNext = showNext;
    return saved;
}

class SavedStateTest : public EngineTest {
protected:
    // A game in the middle of a turn, paused by the panel: a ball selected and bouncing, undo
    // armed, the game-over flag left from the game before.
    void StartPausedGame() {
        engine.NowaGra();
        ASSERT_TRUE(Settle());
        state.Game.LinesFound = true;
        state.Game.GameOver = true;
        state.UndoAvailable = true;
        state.SelX = 1;
        state.SelY = 2;
        state.TargetX = 3;
        state.SetTimer(Timer::Podskoki, true);
        engine.Pauza(true);
        host.Calls.clear();
    }
};

TEST_F(SavedStateTest, LoadReplacesTheGameAndPaintsItInOrder) {
    for (const bool showNext : {true, false}) {
        SCOPED_TRACE(showNext ? "preview on" : "preview off");
        StartPausedGame();
        engine.LoadGame(TwoBallGame(showNext));

        Calls expected{"WyczyscPlansze()",   "SetToolbarEnabled(true)", "SetBoardEnabled(true)",
                       "Zamaluj(0,0,7,3,)",  "Zamaluj(360,360,2,3,)",   "ShowScore(412)",
                       "ZamalujLoadedNext()"};
        if (!showNext) expected.push_back("NoNextShow()");
        EXPECT_EQ(host.Calls, expected);

        EXPECT_EQ(engine.Snapshot(), TwoBallGame(showNext));
        const TGra& game = engine.Game();
        EXPECT_EQ(game.ToPlace, 3);
        EXPECT_FALSE(game.LinesFound);
        EXPECT_FALSE(game.GameOver);
        EXPECT_FALSE(engine.UndoAvailable());
        EXPECT_EQ(state.CheckList.size(), 3u);
        EXPECT_EQ((std::array{state.SelX, state.SelY, state.TargetX, state.TargetY}),
                  (std::array{-1, -1, -1, -1}));
        // The timers stay stopped: the game waits for the player's click on the board.
        for (int t = 0; t < TimerCount; ++t) EXPECT_FALSE(engine.TimerOn(static_cast<Timer>(t)));
        EXPECT_TRUE(state.PlanszaEnabled);
    }
}

TEST_F(SavedStateTest, ALoadedGamePlaysOnFromItsBoard) {
    StartPausedGame();
    engine.LoadGame(TwoBallGame(true));
    random->Ranges.clear();
    PressCell(0, 0);
    EXPECT_TRUE(engine.TimerOn(Timer::Podskoki));
    PressCell(4, 4);
    EXPECT_TRUE(engine.TimerOn(Timer::Ruch));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(engine.Game().Board[4][4], 7);
    // The new balls are drawn from the loaded colour count.
    EXPECT_NE(std::ranges::find(random->Ranges, std::pair{0, 6}), random->Ranges.end());
}

TEST_F(SavedStateTest, SnapshotTakesTheRunningGame) {
    const SavedGameState expected = TwoBallGame(false);
    state.Game.Board = expected.Board;
    state.Game.Score = expected.Score;
    state.Game.Next = {0, 3, 1, 6, 4, 5};  // slots 4 and 5 are not saved
    state.Game.ColorCount = expected.ColorCount;
    state.Game.ShowNext = expected.ShowNext;
    EXPECT_EQ(engine.Snapshot(), expected);
}

TEST_F(SavedStateTest, AppliedOptionsRuleTheNextGame) {
    engine.ApplyOptions({.Sound = false, .ShowNext = false, .ColorCount = 9, .Language = "Polski"});
    const TGra& game = engine.Game();
    EXPECT_FALSE(game.Sound);
    EXPECT_FALSE(game.ShowNext);
    EXPECT_EQ(game.ColorCount, 9);
    EXPECT_EQ(game.Language, "Polski");

    host.Calls.clear();
    random->Ranges.clear();
    engine.NowaGra();
    EXPECT_EQ(host.CallsStartingWith("NoNextShow"), Calls{"NoNextShow()"});
    EXPECT_NE(std::ranges::find(random->Ranges, std::pair{0, 8}), random->Ranges.end());
}

}  // namespace
}  // namespace rondelo
