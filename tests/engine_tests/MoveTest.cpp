// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace rondelo {
namespace {

using Calls = std::vector<std::string>;

// Checks moving a ball: the press that selects it and the bounce, the roll over three ticks per
// step and the exact painting of each frame, presses ignored while an animation runs, and the
// mapping of pixels to cells. SetUp puts a ball of colour 3 at (4, 4); PressCell selects it and
// then a target, and each timer is driven one Tick at a time. Zamaluj calls give pixel x and y,
// colour and frame; cells are 45 pixels apart.
class MoveTest : public EngineTest {
protected:
    void SetUp() override { state.Game.Board[4][4] = 3; }
};

TEST_F(MoveTest, OneStepTakesThreeTicksWithExactPaintingInEveryDirection) {
    struct Step {
        const char* name;
        int toX, toY;
        Calls firstTick, secondTick;
    };
    // The first tick clears (180, 180) and paints frame 2 half a cell away, 22 pixels forward or
    // 23 pixels back (202 or 157). The second tick clears that spot and paints frame 3 on the next
    // cell, 225 or 135.
    const std::vector<Step> steps{
        {"right",
         5,
         4,
         {"Zamaluj(180,180,0,0,)", "Zamaluj(202,180,3,2,v)"},
         {"Zamaluj(202,180,0,0,ev)", "Zamaluj(225,180,3,3,)"}},
        {"left",
         3,
         4,
         {"Zamaluj(180,180,0,0,)", "Zamaluj(157,180,3,2,v)"},
         {"Zamaluj(157,180,0,0,ev)", "Zamaluj(135,180,3,3,)"}},
        {"down",
         4,
         5,
         {"Zamaluj(180,180,0,0,)", "Zamaluj(180,202,3,2,h)"},
         {"Zamaluj(180,202,0,0,eh)", "Zamaluj(180,225,3,3,)"}},
        {"up",
         4,
         3,
         {"Zamaluj(180,180,0,0,)", "Zamaluj(180,157,3,2,h)"},
         {"Zamaluj(180,157,0,0,eh)", "Zamaluj(180,135,3,3,)"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        state.Game.Board = {};
        state.Game.Board[4][4] = 3;
        state.SetTimer(Timer::PokazNowe, false);
        PressCell(4, 4);
        PressCell(s.toX, s.toY);
        ASSERT_TRUE(engine.TimerOn(Timer::Ruch));
        EXPECT_EQ(state.Game.Board[4][4], 0);  // the ball rolls outside the board

        host.Calls.clear();
        engine.Tick(Timer::Ruch);
        EXPECT_EQ(host.Calls, s.firstTick);
        host.Calls.clear();
        engine.Tick(Timer::Ruch);
        EXPECT_EQ(host.Calls, s.secondTick);
        // Mid-roll the ball is painted but not on the board.
        EXPECT_EQ(BallCount(state.Game.Board), 0);

        engine.Tick(Timer::Ruch);
        EXPECT_FALSE(engine.TimerOn(Timer::Ruch));
        EXPECT_EQ(state.Game.Board[s.toX][s.toY], 3);
        EXPECT_EQ(state.CheckList.size(), 3u);  // no line: three new balls come
        EXPECT_TRUE(engine.TimerOn(Timer::PokazNowe));
    }
}

TEST_F(MoveTest, ALongerRollTakesTwoTicksPerStepPlusOne) {
    PressCell(4, 4);
    // From (4, 4) to (0, 0) is 4 + 4 = 8 steps, so the roll takes 2 * 8 + 1 = 17 ticks, the last
    // one landing it.
    PressCell(0, 0);  // eight steps
    int ticks = 0;
    while (engine.TimerOn(Timer::Ruch)) {
        engine.Tick(Timer::Ruch);
        ++ticks;
    }
    EXPECT_EQ(ticks, 17);
    EXPECT_EQ(state.Game.Board[0][0], 3);
    EXPECT_EQ(BallCount(state.Game.Board), 1);
}

TEST_F(MoveTest, PressesDuringAnAnimationChangeNothing) {
    for (const Timer busy :
         {Timer::PokazNowe, Timer::Ruch, Timer::UsunLinie, Timer::PokazNastepne}) {
        SCOPED_TRACE(TimerName(busy));
        state.SetTimer(busy, true);
        host.Calls.clear();
        PressCell(4, 4);
        EXPECT_TRUE(host.Calls.empty());
        EXPECT_EQ(state.SelX, -1);
        state.SetTimer(busy, false);
    }
}

TEST_F(MoveTest, PressPixelsFallInTheirCells) {
    struct Press {
        int X, Y, x, y;
    };
    // Cells are 45 pixels wide: 404 / 45 rounds down to 8, 44 to 0 and 45 to 1.
    for (const Press p : {Press{404, 0, 8, 0}, Press{44, 45, 0, 1}, Press{0, 404, 0, 8}}) {
        SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
        state.Game.Board = {};
        state.Game.Board[p.x][p.y] = 2;
        state.SelX = state.SelY = -1;
        engine.PlanszaMouseDown(p.X, p.Y);
        EXPECT_EQ(state.SelX, p.x);
        EXPECT_EQ(state.SelY, p.y);
    }
    host.Calls.clear();
    state.SelX = state.SelY = -1;
    // 405 / 45 = 9 lies past the last cell, and -1 lies before the first, so these presses are
    // ignored.
    for (const auto& [X, Y] : {std::pair{405, 10}, std::pair{10, 405}, std::pair{-1, 10}}) {
        engine.PlanszaMouseDown(X, Y);
    }
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(MoveTest, SelectingBouncesAndReselectingRestsTheFirstBall) {
    state.Game.Board[6][6] = 5;
    PressCell(4, 4);
    EXPECT_EQ(host.Calls, (Calls{"GrajDzwiek(klik)", "TimerSwitched(Podskoki,on)"}));

    host.Calls.clear();
    TickTimes(Timer::Podskoki, 5);
    // Bounce frames run 4, 3, 5, 3 and repeat, so five ticks paint 4, 3, 5, 3, 4.
    EXPECT_EQ(host.Calls,
              (Calls{"Zamaluj(180,180,3,4,)", "Zamaluj(180,180,3,3,)", "Zamaluj(180,180,3,5,)",
                     "Zamaluj(180,180,3,3,)", "Zamaluj(180,180,3,4,)"}));

    host.Calls.clear();
    PressCell(4, 4);  // the selected ball again
    EXPECT_TRUE(host.Calls.empty());

    PressCell(6, 6);
    // Picking another ball stops the bounce, repaints the first ball in its resting frame 3, and
    // starts the bounce again on the new ball at (270, 270).
    EXPECT_EQ(host.Calls, (Calls{"GrajDzwiek(klik)", "TimerSwitched(Podskoki,off)",
                                 "Zamaluj(180,180,3,3,)", "TimerSwitched(Podskoki,on)"}));
    host.Calls.clear();
    engine.Tick(Timer::Podskoki);
    EXPECT_EQ(host.Calls, (Calls{"Zamaluj(270,270,5,4,)"}));
}

TEST_F(MoveTest, AnEmptyCellWithoutRouteOrSelection) {
    host.Calls.clear();
    PressCell(0, 0);  // nothing selected
    EXPECT_TRUE(host.Calls.empty());

    for (const auto& [x, y] : {std::pair{3, 4}, std::pair{5, 4}, std::pair{4, 3}}) {
        // (4, 4) is walled in except at (4, 5), which is itself walled in on its other sides.
        state.Game.Board[x][y] = 1;
    }
    state.Game.Board[4][5] = 0;
    state.Game.Board[3][5] = state.Game.Board[5][5] = state.Game.Board[4][6] = 1;
    PressCell(4, 4);
    host.Calls.clear();
    PressCell(8, 8);  // only (4, 5) is reachable
    EXPECT_EQ(host.Calls, (Calls{"GrajDzwiek(noway)"}));
    EXPECT_TRUE(engine.TimerOn(Timer::Podskoki));
    EXPECT_EQ(state.SelX, 4);
    EXPECT_EQ(state.SelY, 4);
    // A refused move keeps the selection bouncing and allows no undo.
    EXPECT_FALSE(state.UndoAvailable);
}

}  // namespace
}  // namespace rondelo
