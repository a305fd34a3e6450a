// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace rondelo {
namespace {

using Calls = std::vector<std::string>;

class UndoTest : public EngineTest {
protected:
    // Four colour-1 balls along y = 0, a colour-2 ball at (4,4) and a colour-1 ball at (8,8) that
    // can finish the line at (4,0); six balls and 30 points.
    void SetUp() override {
        SetBoard({"1111.....", ".........", ".........", ".........", "....2....", ".........",
                  ".........", ".........", "........1"});
        state.Game.Score = 30;
        state.Game.ColorCount = 5;
        state.Game.ShowNext = false;
        state.Game.Next = {0, 5, 6, 7, 0, 0};
        start_ = state.Game.Board;
    }

    // Moves the ball at `from` to `to` and plays the turn out.
    void Move(std::pair<int, int> from, std::pair<int, int> to) {
        PressCell(from.first, from.second);
        PressCell(to.first, to.second);
        ASSERT_TRUE(engine.TimerOn(Timer::Ruch));
        ASSERT_TRUE(Settle());
    }

    // With nothing to undo, Image8Click may only play the click, with no painting or score change.
    void ExpectOnlyAClick() {
        host.Calls.clear();
        engine.Image8Click();
        EXPECT_EQ(host.Calls, Calls{"GrajDzwiek(klik)"});
    }

    TBoard start_{};
};

TEST_F(UndoTest, NothingToTakeBackBeforeTheFirstMove) {
    ExpectOnlyAClick();
    PressCell(4, 4);
    ExpectOnlyAClick();  // a selection alone arms nothing
    EXPECT_TRUE(engine.TimerOn(Timer::Podskoki));
}

// Each turn timer alone must block undo without disarming it.
TEST_F(UndoTest, WaitsWhileAnyTurnAnimationRuns) {
    Move({4, 4}, {5, 5});
    for (const Timer busy :
         {Timer::PokazNowe, Timer::Ruch, Timer::UsunLinie, Timer::PokazNastepne}) {
        SCOPED_TRACE(TimerName(busy));
        state.SetTimer(busy, true);
        ExpectOnlyAClick();
        state.SetTimer(busy, false);
    }
    EXPECT_TRUE(state.UndoAvailable);
}

TEST_F(UndoTest, TakesBackAMoveAndTheBallsThatFollowed) {
    // (4,4) to (5,5) makes no line, so three balls follow: 6 + 3 = 9; changing Next afterwards
    // checks that undo restores the earlier Next too.
    Move({4, 4}, {5, 5});
    ASSERT_EQ(BallCount(state.Game.Board), 9);
    state.Game.Next = {0, 1, 1, 1, 0, 0};  // drawn for the placement after

    host.Calls.clear();
    engine.Image8Click();
    EXPECT_EQ(state.Game.Board, start_);
    EXPECT_EQ(state.Game.Score, 30);
    EXPECT_EQ(state.Game.Next, (std::array<int32_t, 6>{0, 5, 6, 7, 0, 0}));
    EXPECT_FALSE(state.UndoAvailable);

    const Calls paints = host.CallsStartingWith("Zamaluj(");
    // Cells are painted column by column at 45 pixels apiece, so paints[1] is cell (0,1) at 0,45
    // and paints[40] is (4,4) at 180,180.
    ASSERT_EQ(paints.size(), 81u);  // every cell, changed or not
    EXPECT_EQ(paints[0], "Zamaluj(0,0,1,3,)");
    EXPECT_EQ(paints[1], "Zamaluj(0,45,0,0,)");
    EXPECT_EQ(paints[4 * 9 + 4], "Zamaluj(180,180,2,3,)");
    EXPECT_EQ(host.CallsStartingWith("Zamaluj2"), Calls{"Zamaluj2(3)"});
    EXPECT_EQ(host.CallsStartingWith("ShowScore"), Calls{"ShowScore(30)"});
    ExpectOnlyAClick();
}

TEST_F(UndoTest, BringsBackTheBallsAndPointsOfALine) {
    // Moving (8,8) to (4,0) completes five colour-1 balls, taking the score from 30 to 35 and
    // leaving only (4,4).
    Move({8, 8}, {4, 0});
    ASSERT_EQ(state.Game.Score, 35);
    ASSERT_EQ(BallCount(state.Game.Board), 1);

    engine.Image8Click();
    EXPECT_EQ(state.Game.Board, start_);
    EXPECT_EQ(state.Game.Score, 30);
}

// The new selection takes a new snapshot, so undo returns to the board after the move rather than
// to start_.
TEST_F(UndoTest, AfterANewSelectionItRestoresThatPositionAndEndsTheBounce) {
    Move({4, 4}, {5, 5});
    const TBoard afterMove = state.Game.Board;
    PressCell(5, 5);
    ASSERT_TRUE(engine.TimerOn(Timer::Podskoki));

    engine.Image8Click();
    EXPECT_EQ(state.Game.Board, afterMove);
    EXPECT_EQ(state.Game.Score, 30);
    EXPECT_FALSE(engine.TimerOn(Timer::Podskoki));
    ExpectOnlyAClick();

    PressCell(6, 6);  // the ball stays selected and can still be moved
    EXPECT_TRUE(engine.TimerOn(Timer::Ruch));
}

}  // namespace
}  // namespace rondelo
