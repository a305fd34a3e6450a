// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games with random legal play, checking the rules that must hold after every step.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "BoardCells.h"
#include "EngineFixture.h"

namespace rondelo {
namespace {

// True while any of the four turn animations is on; Timer::Podskoki is left out, so PlayGame lets
// the player act while only that timer runs.
bool TurnBusy(const GameEngine& e) {
    return e.TimerOn(Timer::PokazNowe) || e.TimerOn(Timer::Ruch) || e.TimerOn(Timer::UsunLinie) ||
           e.TimerOn(Timer::PokazNastepne);
}

// Balls on the board plus the one rolling outside it.
int BallsInPlay(const GameEngine& e) {
    // Counting the rolling ball keeps the total unchanged from the press that starts Timer::Ruch
    // to the landing, which Press and Tick rely on.
    return BallCount(e.Game().Board) + (e.TimerOn(Timer::Ruch) ? 1 : 0);
}

// A cell listed twice leaves the board only once, so duplicates are dropped: ten entries that
// share one cell count as 9.
int DistinctCells(const std::vector<TBallCell>& cells) {
    std::set<std::pair<int, int>> distinct;
    for (const TBallCell& c : cells) distinct.emplace(c.X, c.Y);
    return static_cast<int>(distinct.size());
}

::testing::AssertionResult StateIsSound(const GameEngine& e, const RecordingHost& host,
                                        bool paused) {
    // Each cell holds 0 for empty or a colour from 1 to ColorCount; with 7 colours a value of 8 or
    // -1 fails.
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const int32_t cell = e.Game().Board[x][y];
            if (cell < 0 || cell > e.Game().ColorCount) {
                return ::testing::AssertionFailure() << "cell " << x << "," << y << " is " << cell;
            }
        }
    }
    // Each bool adds as 0 or 1, so a sum above 1 means two of these three timers run together.
    const int sharingFrame =
        e.TimerOn(Timer::PokazNowe) + e.TimerOn(Timer::Podskoki) + e.TimerOn(Timer::PokazNastepne);
    if (sharingFrame > 1) return ::testing::AssertionFailure() << "two frame counters run";
    if (e.TimerOn(Timer::Ruch) && (sharingFrame > 0 || e.TimerOn(Timer::UsunLinie))) {
        return ::testing::AssertionFailure() << "the roll runs with another animation";
    }
    // Running changes only through TimerSwitched, so a mismatch means the engine switched a timer
    // without telling its host.
    for (int t = 0; t < TimerCount; ++t) {
        if (host.Running[t] != e.TimerOn(static_cast<Timer>(t))) {
            return ::testing::AssertionFailure() << "host missed a switch of timer " << t;
        }
    }
    // A pause may disable the board, so this rule holds only for a running, unfinished game.
    if (!paused && !e.Game().GameOver && !host.BoardEnabled) {
        return ::testing::AssertionFailure() << "a running game's board takes no presses";
    }
    return ::testing::AssertionSuccess();
}

// The engine's random source and the player's choices both come from one seed, so a failing seed
// replays the same games.
class RandomPlayer {
public:
    RandomPlayer(uint64_t seed, int32_t colours, bool preview)
        : engine_(host_, MakeSeededRandom(seed)), choices_(static_cast<uint32_t>(seed)) {
        state_.Game.ColorCount = colours;
        state_.Game.ShowNext = preview;
        host_.TenthScore = 20;
    }

    int Removals = 0;
    int Undos = 0;

    // Ticks while a turn animation runs and acts otherwise, until game over; lastScore_ restarts
    // at 0 for the new game's score.
    void PlayGame() {
        engine_.NowaGra();
        lastScore_ = 0;
        ASSERT_TRUE(StateIsSound(engine_, host_, false));
        constexpr int stepLimit = 100000;  // far beyond any game; reaching it means a loop
        for (int step = 0; step < stepLimit; ++step) {
            if (TurnBusy(engine_)) {
                ASSERT_NO_FATAL_FAILURE(Tick());
            } else if (engine_.Game().GameOver) {
                // With TenthScore at 20, a final score of 20 must leave NewHighScore false and 21
                // must set it.
                EXPECT_EQ(engine_.Game().NewHighScore, engine_.Game().Score > host_.TenthScore);
                return;
            } else {
                ASSERT_NO_FATAL_FAILURE(Act());
            }
        }
        FAIL() << "the game never ended";
    }

private:
    bool Chance(int percent) { return std::uniform_int_distribution(1, 100)(choices_) <= percent; }

    // The vector must not be empty, since size() - 1 would wrap.
    template <typename T>
    const T& Pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(choices_)];
    }

    // A PokazNowe tick adds at most one ball, the UsunLinie tick that stops its own timer removes
    // one per distinct cell of RemoveList, and every other tick leaves the count alone.
    void Tick() {
        if (Chance(3)) {
            ASSERT_NO_FATAL_FAILURE(PauseAndResume());
        }
        // A resume after the game ended brings back nothing, not even the preview.
        const std::optional<Timer> due = host_.NextDue();
        if (!due) return;
        const Timer timer = *due;
        const int before = BallsInPlay(engine_);
        host_.DeliverNextTick(engine_);
        const int change = BallsInPlay(engine_) - before;
        if (timer == Timer::PokazNowe) {
            EXPECT_TRUE(change == 0 || change == 1) << change;
        } else if (timer == Timer::UsunLinie && !engine_.TimerOn(Timer::UsunLinie)) {
            EXPECT_EQ(change, -DistinctCells(state_.RemoveList));
            ++Removals;
        } else {
            EXPECT_EQ(change, 0) << "tick of " << TimerName(timer);
        }
        ASSERT_NO_FATAL_FAILURE(CheckAfterStep());
    }

    void PauseAndResume() {
        const TBoard board = engine_.Game().Board;
        engine_.Pauza(true);
        EXPECT_FALSE(host_.NextDue().has_value());
        ASSERT_TRUE(StateIsSound(engine_, host_, true));
        engine_.Pauza(false);
        EXPECT_EQ(engine_.Game().Board, board);
    }

    // Undo in 8 of 100 steps, then Image2Click in 3% of the rest, otherwise a move.
    void Act() {
        if (Chance(8)) {
            Undo();
        } else if (Chance(3)) {
            engine_.Image2Click();  // asks first; the player cancels
            ASSERT_TRUE(StateIsSound(engine_, host_, true));
            engine_.Pauza(false);
        } else {
            ASSERT_NO_FATAL_FAILURE(Move());
        }
        ASSERT_NO_FATAL_FAILURE(CheckAfterStep());
    }

    // An armed undo must bring back the board and score saved when the moved ball was selected; an
    // unarmed one must change neither.
    void Undo() {
        const bool armed = engine_.UndoAvailable();
        const TBoard board = engine_.Game().Board;
        const int32_t score = engine_.Game().Score;
        engine_.Image8Click();
        if (armed) {
            EXPECT_EQ(engine_.Game().Board, selectionBoard_);
            EXPECT_EQ(engine_.Game().Score, selectionScore_);
            // Undo may lower the score, so the baseline follows it down and CheckAfterStep does
            // not count the drop as a fault.
            lastScore_ = engine_.Game().Score;
            ++Undos;
        } else {
            EXPECT_EQ(engine_.Game().Board, board);
            EXPECT_EQ(engine_.Game().Score, score);
        }
    }

    // A ball counts as movable only with an empty orthogonal neighbour, so a non-empty movable
    // also makes empty non-empty for Pick.
    void Move() {
        std::vector<std::pair<int, int>> movable;
        std::vector<std::pair<int, int>> empty;
        for (int x = 0; x < BoardSize; ++x) {
            for (int y = 0; y < BoardSize; ++y) {
                if (engine_.Game().Board[x][y] == 0) {
                    empty.emplace_back(x, y);
                } else if (HasEmptyNeighbour(x, y)) {
                    movable.emplace_back(x, y);
                }
            }
        }
        ASSERT_FALSE(movable.empty());
        const auto [bx, by] = Pick(movable);
        // The snapshot is taken only when a different ball gets selected, so pressing the selected
        // ball again keeps the position from its first selection.
        if (state_.SelX != bx || state_.SelY != by) {
            selectionBoard_ = engine_.Game().Board;
            selectionScore_ = engine_.Game().Score;
        }
        ASSERT_NO_FATAL_FAILURE(Press(bx, by));
        if (Chance(50)) {
            ASSERT_NO_FATAL_FAILURE(Tick());  // a bounce frame
        }
        // A random empty cell may be unreachable and leave Timer::Ruch off, so up to four are
        // tried.
        for (int attempt = 0; attempt < 4 && !engine_.TimerOn(Timer::Ruch); ++attempt) {
            const auto [tx, ty] = Pick(empty);
            ASSERT_NO_FATAL_FAILURE(Press(tx, ty));
        }
        if (!engine_.TimerOn(Timer::Ruch)) {
            // An empty cell one step away exists because the ball came from movable.
            for (const auto& [tx, ty] : empty) {
                if (std::abs(tx - bx) + std::abs(ty - by) == 1) {
                    ASSERT_NO_FATAL_FAILURE(Press(tx, ty));
                    break;
                }
            }
        }
        EXPECT_TRUE(engine_.TimerOn(Timer::Ruch));
    }

    void Press(int x, int y) {
        // Whatever the press selects or starts, the balls in play must not change, since
        // BallsInPlay counts the rolling ball.
        const int before = BallsInPlay(engine_);
        engine_.PlanszaMouseDown(CellPixels * x + 7, CellPixels * y + 40);
        EXPECT_EQ(BallsInPlay(engine_), before);
        ASSERT_NO_FATAL_FAILURE(CheckAfterStep());
    }

    bool HasEmptyNeighbour(int x, int y) const {
        for (const auto& [dx, dy] :
             {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (OnBoard(nx, ny) && engine_.Game().Board[nx][ny] == 0) return true;
        }
        return false;
    }

    // After every step the state must be sound as unpaused and the score may not fall below the
    // last one seen.
    void CheckAfterStep() {
        ASSERT_TRUE(StateIsSound(engine_, host_, false));
        EXPECT_GE(engine_.Game().Score, lastScore_);
        lastScore_ = engine_.Game().Score;
    }

    // Declared in this order because engine_ is built from host_ and state_ from engine_.
    RecordingHost host_;
    GameEngine engine_;
    EngineProbe state_{engine_};
    std::mt19937 choices_;
    int32_t lastScore_ = 0;
    TBoard selectionBoard_{};
    int32_t selectionScore_ = 0;
};

TEST(PlayedGamesTest, RandomGamesKeepEveryBallColourScoreAndTimerRule) {
    int removals = 0;
    int undos = 0;
    // Colours follow seed % 3 (seed 1 gives 7, 2 gives 9, 3 gives 5) and the preview is on for
    // even seeds, so each colour count meets both settings.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const int32_t colours = std::array{5, 7, 9}[seed % 3];
        RandomPlayer player(seed, colours, seed % 2 == 0);
        for (int game = 0; game < 3; ++game) ASSERT_NO_FATAL_FAILURE(player.PlayGame());
        removals += player.Removals;
        undos += player.Undos;
    }
    // The play must have reached the rare paths it is meant to check.
    EXPECT_GT(removals, 0);
    EXPECT_GT(undos, 0);
}

}  // namespace
}  // namespace rondelo
