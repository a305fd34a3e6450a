// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace rondelo {
namespace {

using Calls = std::vector<std::string>;

// Checks Pauza: a pause stops the running timers and remembers them in SavedTimers, then disables
// the toolbar and the board. A resume restarts what was running, so an animation goes on from
// where it stopped. Once the game is over, or before any game started, a resume reopens only the
// toolbar. A new game during a pause drops what was saved. SetTimer tells the host only when a
// timer really changes.
class PauseTest : public EngineTest {};

TEST_F(PauseTest, ARollPausedHalfWayGoesOnWhereItStopped) {
    state.Game.Board[0][0] = 4;
    state.Game.Board[8][8] = 1;
    PressCell(0, 0);
    PressCell(2, 0);
    // After two ticks the ball rests on (1, 0), one step into its two-step roll.
    TickTimes(Timer::Ruch, 2);

    host.Calls.clear();
    engine.Pauza(true);
    // The order is timer first, then toolbar, then board; a resume reverses it.
    EXPECT_EQ(host.Calls, (Calls{"TimerSwitched(Ruch,off)", "SetToolbarEnabled(false)",
                                 "SetBoardEnabled(false)"}));
    EXPECT_FALSE(state.PlanszaEnabled);
    host.Calls.clear();
    TickTimes(Timer::Ruch, 3);  // ticks of a stopped timer are dropped
    EXPECT_TRUE(host.Calls.empty());

    engine.Pauza(false);
    EXPECT_EQ(host.Calls, (Calls{"TimerSwitched(Ruch,on)", "SetBoardEnabled(true)",
                                 "SetToolbarEnabled(true)"}));
    host.Calls.clear();
    TickTimes(Timer::Ruch, 2);
    // The roll goes on from (45, 0) through the half step at 67 to (90, 0), as if it had never
    // stopped.
    EXPECT_EQ(host.Calls, (Calls{"Zamaluj(45,0,0,0,)", "Zamaluj(67,0,4,2,v)",
                                 "Zamaluj(67,0,0,0,ev)", "Zamaluj(90,0,4,3,)"}));
    engine.Tick(Timer::Ruch);
    EXPECT_EQ(state.Game.Board[2][0], 4);
    EXPECT_TRUE(engine.TimerOn(Timer::PokazNowe));
}

TEST_F(PauseTest, ResumeAfterTheGameEndedRestartsNothing) {
    state.Game.Board = FullBoardWithoutLines();
    state.SetTimer(Timer::PokazNowe, true);
    state.Game.GameOver = true;
    engine.Pauza(true);
    host.Calls.clear();
    engine.Pauza(false);
    // PokazNowe was saved running, yet a resume after the game ended leaves it off and the board
    // closed.
    EXPECT_EQ(host.Calls, Calls{"SetToolbarEnabled(true)"});
    EXPECT_FALSE(state.PlanszaEnabled);
}

TEST_F(PauseTest, ResumeBeforeAnyGameKeepsTheBoardClosed) {
    engine.Pauza(true);
    engine.Pauza(false);
    EXPECT_FALSE(state.PlanszaEnabled);
    EXPECT_TRUE(host.ToolbarEnabled);
}

TEST_F(PauseTest, APauseBeforeTheFirstBallLandsStillLeavesABoardThatTakesPresses) {
    random->Script = {0, 1, 2, 3, 4};  // five colours, so no line forms
    engine.NowaGra();
    // One tick draws only the first frame, so no ball is on the board yet when the pause comes.
    engine.Tick(Timer::PokazNowe);  // the board is still empty
    engine.Pauza(true);
    engine.Pauza(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BallCount(state.Game.Board), 5);
    // The placement resumed and finished, and the board takes presses again.
    EXPECT_TRUE(state.PlanszaEnabled);
    EXPECT_TRUE(host.BoardEnabled);
}

TEST_F(PauseTest, NewGameDuringAPausedRollDropsTheRoll) {
    state.Game.Board[0][0] = 4;
    state.Game.Board[8][8] = 1;
    state.Game.Score = 12;
    PressCell(0, 0);
    PressCell(2, 0);
    engine.Tick(Timer::Ruch);
    engine.Pauza(true);
    engine.NowaGra();
    EXPECT_FALSE(engine.TimerOn(Timer::Ruch));
    // Nothing saved survives, so a later resume cannot restart the dropped roll.
    EXPECT_EQ(state.SavedTimers, (std::array<bool, TimerCount>{}));
    EXPECT_EQ(state.Game.Score, 0);
    EXPECT_EQ(BallCount(state.Game.Board), 0);
    EXPECT_TRUE(host.ToolbarEnabled);
    EXPECT_TRUE(state.PlanszaEnabled);
}

TEST_F(PauseTest, TheHostHearsOnlyRealTimerChanges) {
    state.SetTimer(Timer::UsunLinie, false);
    state.SetTimer(Timer::UsunLinie, true);
    // Setting a timer to the state it is already in tells the host nothing.
    state.SetTimer(Timer::UsunLinie, true);
    state.SetTimer(Timer::UsunLinie, false);
    EXPECT_EQ(host.Calls, (Calls{"TimerSwitched(UsunLinie,on)", "TimerSwitched(UsunLinie,off)"}));
}

}  // namespace
}  // namespace rondelo
