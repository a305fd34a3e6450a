// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "EngineFixture.h"

namespace rondelo {
namespace {

// Checks PathFind on its own, with the selection and target set through the probe: it must find a
// shortest route with a fixed order among equal routes, or report none. A route is written to Path
// from start to target, each cell in the selected ball's colour, and the board is left as it was.
// With no route, PathFound is false and Path is not touched.
constexpr BoardRows EmptyRows{".........", ".........", ".........", ".........", ".........",
                              ".........", ".........", ".........", "........."};

struct RouteCase {
    const char* name;
    BoardRows rows;  // the selected ball (colour 3) is added at `from`
    TBallCell from;
    TBallCell to;
    std::optional<std::vector<std::pair<int, int>>> route;  // nullopt: no route
};

class PathFindTest : public EngineTest {};

TEST_F(PathFindTest, TracesTheFixedShortestRouteOrReportsNone) {
    // On an open board the route moves along y first and then along x. Around a blocker, +x is
    // tried before -x and -y before +y, as the two "around a ball" cases show.
    const std::vector<RouteCase> cases{
        {"neighbour", EmptyRows, {4, 4}, {5, 4}, {{{4, 4}, {5, 4}}}},
        {"down then right", EmptyRows, {0, 0}, {2, 2}, {{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}}},
        {"up then right", EmptyRows, {4, 4}, {6, 2}, {{{4, 4}, {4, 3}, {4, 2}, {5, 2}, {6, 2}}}},
        {"up then left", EmptyRows, {4, 4}, {2, 2}, {{{4, 4}, {4, 3}, {4, 2}, {3, 2}, {2, 2}}}},
        {"down then left", EmptyRows, {4, 4}, {2, 6}, {{{4, 4}, {4, 5}, {4, 6}, {3, 6}, {2, 6}}}},
        {"straight up", EmptyRows, {4, 4}, {4, 0}, {{{4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}}}},
        {"around a ball, right before left",
         {".........", ".........", ".........", ".........", ".........", "....1....", ".........",
          ".........", "........."},
         {4, 4},
         {4, 6},
         {{{4, 4}, {5, 4}, {5, 5}, {5, 6}, {4, 6}}}},
        {"around a ball, up before down",
         {".........", ".........", ".........", ".........", ".....1...", ".........", ".........",
          ".........", "........."},
         {4, 4},
         {6, 4},
         {{{4, 4}, {4, 3}, {5, 3}, {6, 3}, {6, 4}}}},
        {"around a wall",
         {".1.......", ".1.......", ".1.......", ".1.......", ".1.......", ".1.......", ".1.......",
          ".1.......", "........."},
         {0, 4},
         {2, 4},
         {{{0, 4},
           {0, 5},
           {0, 6},
           {0, 7},
           {0, 8},
           {1, 8},
           {2, 8},
           {2, 7},
           {2, 6},
           {2, 5},
           {2, 4}}}},
        {"enclosed in a corner",
         {".1.......", "1........", ".........", ".........", ".........", ".........", ".........",
          ".........", "........."},
         {0, 0},
         {1, 1},
         std::nullopt},
        {"target walled off",
         {"....1....", "....1....", "....1....", "....1....", "....1....", "....1....", "....1....",
          "....1....", "....1...."},
         {0, 0},
         {8, 8},
         std::nullopt},
    };
    // Colour 9 marks a path left over from an earlier search, so a failed search can be seen to
    // leave it unchanged.
    const std::vector<TBallCell> earlierPath{{7, 7, 9}, {7, 8, 9}};
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.rows);
        state.Game.Board[c.from.X][c.from.Y] = 3;
        const TBoard before = state.Game.Board;
        state.Path = earlierPath;
        state.SelX = c.from.X;
        state.SelY = c.from.Y;
        state.TargetX = c.to.X;
        state.TargetY = c.to.Y;

        state.PathFind();

        // The search only reads the board; the ball stays at its start.
        EXPECT_EQ(state.Game.Board, before);
        ASSERT_EQ(state.PathFound, c.route.has_value());
        if (!c.route) {
            EXPECT_EQ(state.Path, earlierPath);
            continue;
        }
        std::vector<TBallCell> expected;
        for (const auto& [x, y] : *c.route) expected.push_back({x, y, 3});
        EXPECT_EQ(state.Path, expected);
    }
}

}  // namespace
}  // namespace rondelo
