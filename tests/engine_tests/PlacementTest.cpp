// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace rondelo {
namespace {

using Calls = std::vector<std::string>;

// Checks how new balls arrive. NowaGra clears the game and starts PokazNowe; each ball takes three
// frames and comes from the highest Next slot down, into a random free cell drawn at its first
// frame. Losuj draws new colours from the scripted random source, and the preview (PokazNastepne)
// is painted after the placement when it is shown. The end of the game, its high score check and
// the new-game button are checked too.
class PlacementTest : public EngineTest {};

TEST_F(PlacementTest, NewGamePlacesFiveBallsInSixteenTicksThenDrawsThePreview) {
    state.Game.Board[3][3] = 2;
    state.Game.Score = 17;
    state.SetTimer(Timer::Ruch, true);
    random->Script = {0, 1, 2, 3, 4};  // colours 1..5 into Next slots 1..5
    engine.NowaGra();

    EXPECT_EQ(host.CallsStartingWith("ShowScore"), (Calls{"ShowScore(0)"}));
    EXPECT_EQ(host.CallsStartingWith("WyczyscPlansze").size(), 1u);
    EXPECT_TRUE(host.CallsStartingWith("NoNextShow").empty());
    EXPECT_EQ(BallCount(state.Game.Board), 0);
    EXPECT_TRUE(state.PlanszaEnabled);
    // Only PokazNowe runs after NowaGra; the Ruch set before it is stopped.
    for (int t = 0; t < TimerCount; ++t) {
        EXPECT_EQ(engine.TimerOn(static_cast<Timer>(t)), static_cast<Timer>(t) == Timer::PokazNowe);
    }
    EXPECT_EQ(state.Game.Next, (std::array<int32_t, 6>{0, 1, 2, 3, 4, 5}));

    // Each ball: three frames; the fourth pass over no ball ends the placement.
    for (int tick = 1; tick <= 15; ++tick) {
        engine.Tick(Timer::PokazNowe);
        // A ball counts once its third frame is drawn, so after tick t there are t / 3 balls.
        EXPECT_EQ(BallCount(state.Game.Board), tick / 3);
    }
    EXPECT_TRUE(engine.TimerOn(Timer::PokazNowe));
    engine.Tick(Timer::PokazNowe);
    EXPECT_FALSE(engine.TimerOn(Timer::PokazNowe));
    EXPECT_TRUE(engine.TimerOn(Timer::PokazNastepne));

    host.Calls.clear();
    TickTimes(Timer::PokazNastepne, 4);
    // The preview paints slots 1..3, one per tick, and the fourth tick stops the timer.
    EXPECT_EQ(host.Calls, (Calls{"Zamaluj2(1)", "Zamaluj2(2)", "Zamaluj2(3)",
                                 "TimerSwitched(PokazNastepne,off)"}));
}

TEST_F(PlacementTest, NewGameWithoutPreviewShowsItsOffTilesAndNeverDrawsIt) {
    state.Game.ShowNext = false;
    engine.NowaGra();
    EXPECT_EQ(host.CallsStartingWith("NoNextShow").size(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(host.CallsStartingWith("Zamaluj2").empty());
    EXPECT_FALSE(engine.TimerOn(Timer::PokazNastepne));
}

TEST_F(PlacementTest, BallsComeFromTheHighestSlotDownIntoCellsEmptyAtTheirFirstTick) {
    // Column 0 full, so the empty cells start at (1, 0) in column order.
    SetBoard({"1........", "2........", "1........", "2........", "1........", "2........",
              "1........", "2........", "1........"});
    state.Game.Next = {0, 4, 5, 6, 0, 0};
    // Next {0, 4, 5, 6}: with three to place, slot 3 (colour 6) goes first, then 5, then 4.
    random->Script = {0, 9, 69};
    state.BeginPlacing(3);

    host.Calls.clear();
    TickTimes(Timer::PokazNowe, 3);
    EXPECT_EQ(host.Calls, (Calls{"GrajDzwiek(pokaz)", "Zamaluj(45,0,6,1,)", "Zamaluj(45,0,6,2,)",
                                 "Zamaluj(45,0,6,3,)"}));
    TickTimes(Timer::PokazNowe, 6);
    // 72 free cells give the range 0..71, and each ball placed shrinks it by one; the random
    // source is reseeded once per ball.
    EXPECT_EQ(random->Ranges, (std::vector<std::pair<int, int>>{{0, 71}, {0, 70}, {0, 69}}));
    EXPECT_EQ(random->Reseeds, 3);
    // Index 9 among the cells left is (2, 1); index 69 is the last one, (8, 8).
    EXPECT_EQ(state.CheckList, (std::vector<TBallCell>{{8, 8, 4}, {2, 1, 5}, {1, 0, 6}}));
    EXPECT_EQ(state.Game.Board[1][0], 6);
    EXPECT_EQ(state.Game.Board[2][1], 5);
    EXPECT_EQ(state.Game.Board[8][8], 4);
    EXPECT_EQ(state.Game.ToPlace, 0);
}

TEST_F(PlacementTest, ColoursDrawnFollowTheColourCountAndABadCountFallsBackToFive) {
    struct Draw {
        int32_t colours;
        int hi;
    };
    for (const Draw d :
         {Draw{5, 4}, Draw{7, 6}, Draw{9, 8}, Draw{0, 4}, Draw{-3, 4}, Draw{12, 4}}) {
        SCOPED_TRACE(d.colours);
        state.Game.ColorCount = d.colours;
        state.Game.ToPlace = 3;
        random->Ranges.clear();
        random->Script = {d.hi, d.hi, d.hi};
        state.Losuj();
        EXPECT_EQ(random->Ranges, (std::vector<std::pair<int, int>>(3, {0, d.hi})));
        EXPECT_EQ(state.Game.Next[3], d.hi + 1);
    }
}

TEST_F(PlacementTest, TheOneEmptyCellTakesOneBallAndTheFullBoardEndsTheGame) {
    state.Game.Board = FullBoardWithoutLines();
    state.Game.Board[8][8] = 0;
    state.Game.Next = {0, 1, 2, 3, 0, 0};
    state.BeginPlacing(3);
    // Only one ball fits; ToPlace drops to 0 and the other slots are not used.
    TickTimes(Timer::PokazNowe, 4);
    EXPECT_EQ(state.Game.Board[8][8], 3);
    EXPECT_EQ(state.CheckList, (std::vector<TBallCell>{{8, 8, 3}}));
    EXPECT_EQ(state.Game.ToPlace, 0);
    EXPECT_FALSE(state.Game.GameOver);

    // The full board ends the game one tick later, not when its last cell fills.
    engine.Tick(Timer::PokazNowe);
    EXPECT_TRUE(state.Game.GameOver);
    EXPECT_FALSE(engine.TimerOn(Timer::PokazNowe));
}

TEST_F(PlacementTest, AfterAPlacementThatMadeALineTheSameColoursComeAgain) {
    // Columns 0..3 are full, so the cells drawn with index 0 are (4, 0), (4, 1), (4, 2).
    SetBoard({"2222.....", "8989.....", "9898.....", "8989.....", "9898.....", "8989.....",
              "9898.....", "8989.....", "9898....."});
    state.Game.Next = {0, 3, 1, 2, 0, 0};  // slot 3, colour 2, completes row 0
    state.BeginPlacing(3);
    // Ten ticks place the three balls and run the next pass, which finds the line.
    TickTimes(Timer::PokazNowe, 10);
    ASSERT_TRUE(state.Game.LinesFound);
    EXPECT_EQ(state.Game.ToPlace, 0);
    EXPECT_FALSE(engine.TimerOn(Timer::PokazNastepne));
    // A line keeps the same colours: Next is not redrawn and no preview is painted.
    EXPECT_EQ(state.Game.Next, (std::array<int32_t, 6>{0, 3, 1, 2, 0, 0}));
    TickTimes(Timer::UsunLinie, 3);

    PressCell(4, 2);
    PressCell(8, 8);
    while (engine.TimerOn(Timer::Ruch)) engine.Tick(Timer::Ruch);
    host.Calls.clear();
    // Row 0 has been cleared, so index 0 now falls on (0, 0), (1, 0), (2, 0), and the colours 2,
    // 1, 3 come again in slot order.
    TickTimes(Timer::PokazNowe, 10);
    std::vector<std::string> restingColours;
    for (const std::string& call : host.CallsStartingWith("Zamaluj(")) {
        if (call.ends_with(",3,)")) restingColours.push_back(call);
    }
    EXPECT_EQ(restingColours,
              (Calls{"Zamaluj(0,0,2,3,)", "Zamaluj(45,0,1,3,)", "Zamaluj(90,0,3,3,)"}));
}

TEST_F(PlacementTest, GameOverOpensTheNewScoreEntryOnlyAboveTheTenthScore) {
    struct Ending {
        int32_t score, tenth;
        PanelState panel;
        bool newHighScore;
    };
    // A new high score needs a score above the tenth; equal or lower shows only the game-over
    // panel.
    for (const Ending e : {Ending{50, 50, psGameOver, false}, Ending{49, 50, psGameOver, false},
                           Ending{51, 50, psNewHighscore, true}}) {
        SCOPED_TRACE(testing::Message() << e.score << " against " << e.tenth);
        engine.NowaGra();
        state.Game.Score = e.score;
        state.UndoAvailable = true;
        host.TenthScore = e.tenth;
        state.Game.Board = FullBoardWithoutLines();
        // One checked ball on a full board without lines ends the game at once.
        state.CheckList = {{0, 0, state.Game.Board[0][0]}};
        host.Calls.clear();
        state.SprawdzLinie();

        EXPECT_TRUE(state.Game.GameOver);
        EXPECT_EQ(state.Game.NewHighScore, e.newHighScore);
        EXPECT_FALSE(state.UndoAvailable);
        EXPECT_FALSE(state.PlanszaEnabled);
        EXPECT_FALSE(host.ToolbarEnabled);
        // PokazNowe, started by NowaGra, is remembered even though every timer is now off.
        EXPECT_EQ(state.SavedTimers[static_cast<int>(Timer::PokazNowe)], true);
        for (int t = 0; t < TimerCount; ++t) EXPECT_FALSE(engine.TimerOn(static_cast<Timer>(t)));
        EXPECT_EQ(host.CallsStartingWith("PokazOkno"),
                  (Calls{CallText("PokazOkno", static_cast<int>(e.panel))}));
    }
}

TEST_F(PlacementTest, NewGameButtonAsksOnlyWhileAGameIsUnderWay) {
    struct Press {
        const char* name;
        bool balls, over, asks;
    };
    for (const Press p :
         {Press{"empty board", false, false, false}, Press{"game under way", true, false, true},
          Press{"game over", true, true, false}}) {
        SCOPED_TRACE(p.name);
        state.Game.Board = {};
        state.Game.Board[2][2] = p.balls ? 1 : 0;
        state.Game.GameOver = p.over;
        state.SetTimer(Timer::PokazNowe, false);
        state.SetTimer(Timer::Ruch, p.balls);
        host.Calls.clear();
        engine.Image2Click();

        EXPECT_EQ(host.Calls.front(), "GrajDzwiek(klik)");
        EXPECT_EQ(host.CallsStartingWith("PokazOkno"), p.asks ? Calls{"PokazOkno(0)"} : Calls{});
        EXPECT_EQ(engine.TimerOn(Timer::PokazNowe), !p.asks);  // a new game started at once
        // The roll is stopped whether the button asks or starts a new game, and while it asks, the
        // board and toolbar stay closed.
        EXPECT_FALSE(engine.TimerOn(Timer::Ruch));
        EXPECT_EQ(state.PlanszaEnabled, !p.asks);
        EXPECT_EQ(host.ToolbarEnabled, !p.asks);
    }
}

}  // namespace
}  // namespace rondelo
