// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace rondelo {
namespace {

// Checks line detection (SprawdzLinie) through the probe: which cells go into RemoveList and in
// what order, the three-tick removal with its painting, the scoring with its upper bound, the
// points table, and the boards that are empty or full once a line is found. Check sets the board
// and the checked balls, then runs one detection step without any timers. The removal and
// placement that follow are driven tick by tick with Tick or TickTimes.
struct LineCase {
    const char* name;
    BoardRows rows;
    std::vector<TBallCell> checked;
    std::vector<std::pair<int, int>> removed;  // in the order listed; empty: no line
};

class LinesTest : public EngineTest {
protected:
    void Check(const BoardRows& rows, std::vector<TBallCell> checked) {
        SetBoard(rows);
        state.CheckList = std::move(checked);
        state.SprawdzLinie();
    }
};

TEST_F(LinesTest, ListsTheCellsOfEveryLineThroughACheckedBall) {
    // For each checked ball and each direction pair, the cells of a line are listed walking +x (or
    // +y, or the diagonal with +x first) and then the other way, and the checked ball follows its
    // line; a ball on two lines is listed once after each. Runs of four are ignored, runs of six
    // count, and when two checked balls share a line its cells can be listed twice.
    const std::vector<LineCase> cases{
        {"row, checked ball at the left end",
         {".........", ".........", ".........", ".........", "11111....", ".........", ".........",
          ".........", "........."},
         {{0, 4, 1}},
         {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 4}}},
        {"row, checked ball in the middle",
         {".........", ".........", ".........", ".........", "11111....", ".........", ".........",
          ".........", "........."},
         {{2, 4, 1}},
         {{3, 4}, {4, 4}, {1, 4}, {0, 4}, {2, 4}}},
        {"a line of four is no line",
         {".........", ".........", ".........", ".........", "1111.....", ".........", ".........",
          ".........", "........."},
         {{0, 4, 1}},
         {}},
        {"six completed in the middle",
         {".........", ".........", ".........", ".........", "111111...", ".........", ".........",
          ".........", "........."},
         {{2, 4, 1}},
         {{3, 4}, {4, 4}, {5, 4}, {1, 4}, {0, 4}, {2, 4}}},
        {"column, walked down first",
         {"..2......", "..2......", "..2......", "..2......", "..2......", ".........", ".........",
          ".........", "........."},
         {{2, 2, 2}},
         {{2, 3}, {2, 4}, {2, 1}, {2, 0}, {2, 2}}},
        {"row and column crossing at the checked ball",
         {".........", ".........", "....1....", "....1....", "..11111..", "....1....", "....1....",
          ".........", "........."},
         {{4, 4, 1}},
         {{5, 4}, {6, 4}, {3, 4}, {2, 4}, {4, 4}, {4, 5}, {4, 6}, {4, 3}, {4, 2}}},
        {"a line of another colour beside the ball",
         {".........", ".........", ".........", ".........", "122222...", ".........", ".........",
          ".........", "........."},
         {{0, 4, 1}},
         {}},
        {"diagonal from the corner",
         {"1........", ".1.......", "..1......", "...1.....", "....1....", ".........", ".........",
          ".........", "........."},
         {{4, 4, 1}},
         {{3, 3}, {2, 2}, {1, 1}, {0, 0}, {4, 4}}},
        {"anti-diagonal from the corner",
         {"........1", ".......1.", "......1..", ".....1...", "....1....", ".........", ".........",
          ".........", "........."},
         {{4, 4, 1}},
         {{5, 3}, {6, 2}, {7, 1}, {8, 0}, {4, 4}}},
        {"two new balls on one line",
         {".........", ".........", ".........", ".........", "11111....", ".........", ".........",
          ".........", "........."},
         {{1, 4, 1}, {3, 4, 1}},
         {{2, 4}, {3, 4}, {4, 4}, {0, 4}, {1, 4}, {4, 4}, {2, 4}, {1, 4}, {0, 4}}},
        {"two new balls on two lines",
         {"33333....", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "....44444"},
         {{0, 0, 3}, {8, 8, 4}},
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 0}, {7, 8}, {6, 8}, {5, 8}, {4, 8}, {8, 8}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls and the removal timer are reset each case, so the sound count and TimerOn reflect
        // only this case.
        host.Calls.clear();
        state.SetTimer(Timer::UsunLinie, false);
        Check(c.rows, c.checked);

        std::vector<std::pair<int, int>> listed;
        for (const TBallCell& e : state.RemoveList) {
            listed.emplace_back(e.X, e.Y);
            // The balls are still on the board when they are listed, so each listed colour must
            // match its cell.
            EXPECT_EQ(e.Color, state.Game.Board[e.X][e.Y]);
        }
        EXPECT_EQ(listed, c.removed);
        const bool found = !c.removed.empty();
        EXPECT_EQ(state.Game.LinesFound, found);
        // A line found starts the removal timer and plays exactly one sound; no line does neither.
        EXPECT_EQ(engine.TimerOn(Timer::UsunLinie), found);
        EXPECT_EQ(host.CallsStartingWith("GrajDzwiek").size(), found ? 1u : 0u);
    }
}

TEST_F(LinesTest, RemovalShrinksTheBallsOverThreeTicksThenScores) {
    state.Game.ColorCount = 5;
    state.Game.ShowNext = false;
    state.Game.Score = 40;
    // Five 1s in column x = 0 plus the 2 at (8, 8) make six balls; the 2 keeps the board from
    // emptying.
    const BoardRows rows{"1........", "1........", "1........", "1........", "1........",
                         ".........", ".........", ".........", "........2"};
    Check(rows, {{0, 0, 1}});
    ASSERT_TRUE(engine.TimerOn(Timer::UsunLinie));
    EXPECT_EQ(host.Calls,
              (std::vector<std::string>{"GrajDzwiek(usun)", "TimerSwitched(UsunLinie,on)"}));

    // Each tick repaints every listed ball a frame smaller (2, then 1, then 0). The last tick
    // stops the timer first, clears the cells and shows the score of 40 + 5.
    const std::vector<std::vector<std::string>> expectedTicks{
        {"Zamaluj3(0,1,1,2)", "Zamaluj3(0,2,1,2)", "Zamaluj3(0,3,1,2)", "Zamaluj3(0,4,1,2)",
         "Zamaluj3(0,0,1,2)"},
        {"Zamaluj3(0,1,1,1)", "Zamaluj3(0,2,1,1)", "Zamaluj3(0,3,1,1)", "Zamaluj3(0,4,1,1)",
         "Zamaluj3(0,0,1,1)"},
        {"TimerSwitched(UsunLinie,off)", "Zamaluj3(0,1,0,0)", "Zamaluj3(0,2,0,0)",
         "Zamaluj3(0,3,0,0)", "Zamaluj3(0,4,0,0)", "Zamaluj3(0,0,0,0)", "ShowScore(45)"},
    };
    for (size_t tick = 0; tick < expectedTicks.size(); ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(BallCount(state.Game.Board), 6);  // the balls stay until the last tick
        host.Calls.clear();
        engine.Tick(Timer::UsunLinie);
        EXPECT_EQ(host.Calls, expectedTicks[tick]);
    }
    EXPECT_EQ(state.Game.Board,
              BoardFrom({".........", ".........", ".........", ".........", ".........",
                         ".........", ".........", ".........", "........2"}));
    EXPECT_EQ(state.Game.Score, 45);
    // The board still holds a ball, so no new balls are started.
    EXPECT_FALSE(engine.TimerOn(Timer::PokazNowe));
}

TEST_F(LinesTest, ScoringSaturatesAtTheTopOfTheRange) {
    const struct {
        int32_t before;
        int32_t after;
    } cases[] = {{INT32_MAX - 21, INT32_MAX - 1},
                 {INT32_MAX - 20, INT32_MAX},
                 {INT32_MAX - 1, INT32_MAX},
                 {INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        state.Game.ColorCount = 9;  // five balls score 20 without the preview
        state.Game.ShowNext = false;
        state.Game.Score = c.before;
        Check({"9........", "9........", "9........", "9........", "9........", ".........",
               ".........", ".........", "........2"},
              {{0, 0, 9}});
        // The score changes only on the third removal tick.
        TickTimes(Timer::UsunLinie, 3);
        EXPECT_EQ(state.Game.Score, c.after);
    }
}

TEST_F(LinesTest, PointsFollowTheColourCountAndThePreview) {
    struct Points {
        int n, colours;
        bool preview;
        int32_t points;
    };
    const std::vector<Points> table{
        {5, 5, false, 5}, {5, 7, false, 10}, {5, 9, false, 20}, {5, 5, true, 3},   {5, 7, true, 7},
        {5, 9, true, 13}, {6, 5, false, 6},  {6, 7, false, 12}, {6, 9, false, 24}, {6, 5, true, 4},
        {6, 7, true, 8},  {6, 9, true, 16},  {8, 5, true, 5},   {8, 7, true, 11},  {8, 9, true, 21},
        {9, 5, false, 9}, {9, 5, true, 6},   {9, 7, true, 12},  {9, 9, true, 24},  {5, 6, false, 0},
        {9, 0, true, 0},  {9, 12, false, 0},
    };
    for (const Points& p : table) {
        SCOPED_TRACE(testing::Message()
                     << p.n << " balls, " << p.colours << " colours, preview " << p.preview);
        state.Game.ColorCount = p.colours;
        state.Game.ShowNext = p.preview;
        EXPECT_EQ(state.RemovalPoints(p.n), p.points);
    }
}

TEST_F(LinesTest, ALineThatClearsTheBoardStartsThreeNewBallsAtOnce) {
    Check({".........", ".........", ".........", ".........", "..55555..", ".........",
           ".........", ".........", "........."},
          {{4, 4, 5}});
    // Emptying the board starts the removal and the placement of three new balls together, with
    // the three target cells already in CheckList.
    EXPECT_TRUE(engine.TimerOn(Timer::UsunLinie));
    EXPECT_TRUE(engine.TimerOn(Timer::PokazNowe));
    EXPECT_EQ(state.Game.ToPlace, 3);
    EXPECT_EQ(state.CheckList.size(), 3u);
}

TEST_F(LinesTest, ALineOnAFullBoardIsRemovedInsteadOfEndingTheGame) {
    // The board has no free cell; the line must be removed before any end-of-game check.
    state.Game.Board = FullBoardWithoutLines();
    for (int x = 0; x < 5; ++x) state.Game.Board[x][0] = 9;
    state.CheckList = {{4, 0, 9}};
    state.SprawdzLinie();
    EXPECT_TRUE(state.Game.LinesFound);
    EXPECT_FALSE(state.Game.GameOver);
    EXPECT_TRUE(host.CallsStartingWith("PokazOkno").empty());
}

}  // namespace
}  // namespace rondelo
