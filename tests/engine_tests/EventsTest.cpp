// SPDX-License-Identifier: GPL-3.0-or-later
// The events the engine tells as a game goes on: what they say, in which order, and that a turn
// settles once, whether it ends or a pause stops it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace rondelo {
namespace {

using Kinds = std::vector<std::string>;

// Checks the events the engine records in host.Events: their kind, their order and their contents.
// KindOf names an event by its position in the GameEvent variant, kinds() lists those names in
// order, and all<Event>() copies the events of one type. Each test clears host.Events just before
// the step it checks, so earlier steps cannot leak into the expectation. The cases cover a full
// move, a removed line, a pause that stops a turn, the end of the game and the changes that
// replace the whole game.
std::string KindOf(const GameEvent& event) {
    // The names must follow the order of the variant's alternatives; the static_assert below
    // checks only their count, so a reordered list would still compile.
    static const char* const names[] = {
        "BallPicked",   "MoveRefused",    "BallRolling", "BallMoved",   "BallPlaced",
        "LinesRemoved", "ScoreChanged",   "NextDrawn",   "GameStarted", "MoveUndone",
        "GameLoaded",   "OptionsApplied", "GameOver",    "TurnSettled"};
    static_assert(std::size(names) == std::variant_size_v<GameEvent>);
    return names[event.index()];
}

class EventsTest : public EngineTest {
protected:
    Kinds kinds() const {
        Kinds found;
        for (const GameEvent& event : host.Events) found.push_back(KindOf(event));
        return found;
    }
    // Keeps the recording order, so front() is the first event of that type.
    template <class Event>
    std::vector<Event> all() const {
        std::vector<Event> found;
        for (const GameEvent& event : host.Events) {
            if (const auto* e = std::get_if<Event>(&event)) found.push_back(*e);
        }
        return found;
    }
    int settles() const { return static_cast<int>(all<TurnSettled>().size()); }
};

TEST_F(EventsTest, AMoveIsToldFromThePickToTheSettledTurn) {
    // Rows are y and characters are x, so the 2s at (8, 7) and (7, 8) shut in the corner cell (8,
    // 8).
    SetBoard({"1........", ".........", ".........", ".........", "....3....", ".........",
              ".........", "........2", ".......2."});
    // Slots 1..3 hold colours 1..3 for the three balls that land after the move.
    state.Game.Next = {0, 1, 2, 3, 0, 0};
    PressCell(0, 0);
    PressCell(4, 4);
    // Each pick carries the ball picked and the previous selection, with {-1, -1, 0} when nothing
    // was selected; picking (4, 4) while (0, 0) is selected moves the selection.
    EXPECT_EQ(all<BallPicked>(),
              (std::vector<BallPicked>{{{0, 0, 1}, {-1, -1, 0}}, {{4, 4, 3}, {0, 0, 1}}}));
    host.Events.clear();
    PressCell(8, 8);  // walled in
    // The target is an empty cell, so its colour is 0; the selection stays at (4, 4).
    EXPECT_EQ(all<MoveRefused>(), (std::vector<MoveRefused>{{{4, 4, 3}, {8, 8, 0}}}));

    host.Events.clear();
    PressCell(4, 6);
    // Only the start of the roll is told here; the landing comes with the later ticks.
    ASSERT_EQ(kinds(), Kinds{"BallRolling"});
    const std::vector<TBallCell> path = all<BallRolling>().front().Path;
    // The path holds both ends, each in the moving ball's colour.
    EXPECT_EQ(path, (std::vector<TBallCell>{{4, 4, 3}, {4, 5, 3}, {4, 6, 3}}));

    host.Events.clear();
    ASSERT_TRUE(Settle());
    // No line forms, so three balls land, then the preview is redrawn, and TurnSettled always
    // comes last.
    EXPECT_EQ(kinds(), (Kinds{"BallMoved", "BallPlaced", "BallPlaced", "BallPlaced", "NextDrawn",
                              "TurnSettled"}));
    EXPECT_EQ(all<BallMoved>().front(), (BallMoved{{4, 4, 3}, {4, 6, 3}}));
    // Each new ball is told as it lands, where it lies, in its colour.
    for (const BallPlaced& placed : all<BallPlaced>()) {
        EXPECT_EQ(state.Game.Board[placed.Ball.X][placed.Ball.Y], placed.Ball.Color);
        EXPECT_NE(placed.Ball.Color, 0);
    }
    // NextDrawn carries the new colours of slots 1..3.
    const std::vector<int32_t> next(state.Game.Next.begin() + 1, state.Game.Next.begin() + 4);
    EXPECT_EQ(all<NextDrawn>().front().Colours, next);
}

TEST_F(EventsTest, ALineIsToldWithItsCellsItsPointsAndTheNewScore) {
    // With 5 colours and no preview, five balls are worth 5 points, so the score goes from 40 to
    // 45.
    state.Game.ColorCount = 5;
    state.Game.ShowNext = false;
    state.Game.Score = 40;
    SetBoard({"1111.....", "....1....", ".........", ".........", ".........", ".........",
              ".........", ".........", "........2"});
    // Moving the 1 at (4, 1) to (4, 0) completes row 0: five balls from (0, 0) to (4, 0).
    PressCell(4, 1);
    PressCell(4, 0);
    host.Events.clear();
    ASSERT_TRUE(Settle());
    // A line means no new balls are placed, and the score is told before the removed line.
    EXPECT_EQ(kinds(), (Kinds{"BallMoved", "ScoreChanged", "LinesRemoved", "TurnSettled"}));
    EXPECT_EQ(all<ScoreChanged>().front().Score, 45);
    const LinesRemoved removed = all<LinesRemoved>().front();
    EXPECT_EQ(removed.Points, 5);
    EXPECT_EQ(removed.Score, 45);
    std::vector<TBallCell> cells = removed.Balls;
    // The listing order is checked in LinesTest; here only the set of cells matters.
    std::ranges::sort(cells, {}, &TBallCell::X);
    EXPECT_EQ(cells,
              (std::vector<TBallCell>{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}}));
}

TEST_F(EventsTest, APauseSettlesTheTurnItStopsAndTheRestSettlesAgain) {
    state.Game.Board[4][4] = 3;
    // A pause and a resume with nothing running settle nothing.
    engine.Pauza(true);
    engine.Pauza(false);
    EXPECT_EQ(settles(), 0) << "nothing moved";

    PressCell(4, 4);
    PressCell(4, 8);
    engine.Tick(Timer::Ruch);
    EXPECT_EQ(settles(), 0) << "the ball rolls on";
    // Pausing mid-roll settles the turn it stops, and resuming adds no second settle; the roll
    // that goes on then settles once more when it ends.
    engine.Pauza(true);
    EXPECT_EQ(kinds().back(), "TurnSettled");
    engine.Pauza(false);
    EXPECT_EQ(settles(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(kinds().back(), "TurnSettled");
    EXPECT_EQ(settles(), 2);
}

TEST_F(EventsTest, GameOverIsToldWithItsScoreOnceTheTurnHasSettled) {
    for (const bool newHighScore : {false, true}) {
        SCOPED_TRACE(newHighScore);
        engine.NowaGra();
        state.Game.Score = 50;
        // The score of 50 counts as a new high score only against 49, since it must be above the
        // tenth score.
        host.TenthScore = newHighScore ? 49 : 50;
        state.Game.Board = FullBoardWithoutLines();
        // One checked cell on a full board without lines leaves no move, so the game ends;
        // TurnSettled is still told before GameOver.
        state.CheckList = {{0, 0, state.Game.Board[0][0]}};
        host.Events.clear();
        state.SprawdzLinie();
        EXPECT_EQ(kinds(), (Kinds{"TurnSettled", "GameOver"}));
        EXPECT_EQ(all<GameOver>().front(), (GameOver{50, newHighScore}));
    }
}

// After these the whole board, the score and the preview may be new.
TEST_F(EventsTest, ChangesOfTheWholeGameAreToldAsSuch) {
    const struct {
        const char* kind;
        std::function<void()> change;
    } cases[] = {
        {"GameStarted", [&] { engine.NowaGra(); }},
        {"MoveUndone",
         [&] {
             // A move has to land first, so that undo (Image8Click) has something to take back.
             PressCell(0, 0);
             PressCell(8, 0);
             ASSERT_TRUE(Settle());
             engine.Image8Click();
         }},
        {"GameLoaded", [&] { engine.LoadGame(engine.Snapshot()); }},
        {"OptionsApplied", [&] { engine.ApplyOptions({.ShowNext = false}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Every case starts from one ball at (0, 0), with placement off, so what runs after one
        // case cannot add events to the next.
        SetBoard({"1........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."});
        state.SetTimer(Timer::PokazNowe, false);
        host.Events.clear();
        c.change();
        // Each change is told exactly once, whatever other events it brings.
        EXPECT_EQ(std::ranges::count(kinds(), std::string(c.kind)), 1);
    }
}

}  // namespace
}  // namespace rondelo
