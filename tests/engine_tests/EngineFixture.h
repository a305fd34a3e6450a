// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh engine on a recording host, with random draws the test scripts.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "EngineProbe.h"
#include "GameEngine.h"
#include "RecordingHost.h"

namespace rondelo {

// Hands out scripted values (the low end of the range once the script is used up) and
// remembers every range asked for. A scripted value outside the range is a mistake of the test.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<int> Script;
    std::vector<std::pair<int, int>> Ranges;
    int Reseeds = 0;

    void Reseed() override { ++Reseeds; }
    int Uniform(int lo, int hi) override {
        Ranges.emplace_back(lo, hi);
        if (Script.empty()) return lo;
        const int value = Script.front();
        Script.pop_front();
        if (value < lo || value > hi) {
            ADD_FAILURE() << "scripted draw " << value << " outside " << lo << ".." << hi;
            return lo;
        }
        return value;
    }
};

// Rows from the top, one character per column: '.' an empty cell, '1'..'9' a ball.
using BoardRows = std::array<std::string_view, BoardSize>;

inline TBoard BoardFrom(const BoardRows& rows) {
    TBoard board{};
    for (int y = 0; y < BoardSize; ++y) {
        for (int x = 0; x < BoardSize; ++x) {
            const char c = rows[y][x];
            board[x][y] = c == '.' ? 0 : c - '0';
        }
    }
    return board;
}

inline int BallCount(const TBoard& board) {
    int count = 0;
    for (const auto& column : board) {
        for (const int32_t cell : column) count += cell != 0 ? 1 : 0;
    }
    return count;
}

// A full board in which no two neighbours share a colour, so no line can be completed.
inline TBoard FullBoardWithoutLines() {
    TBoard board{};
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) board[x][y] = (x + 2 * y) % 5 + 1;
    }
    return board;
}

class EngineTest : public ::testing::Test {
protected:
    RecordingHost host;
    ScriptedRandom* random = nullptr;
    GameEngine engine{host, MakeScripted(random)};
    EngineProbe state{engine};

    void SetBoard(const BoardRows& rows) { state.Game.Board = BoardFrom(rows); }

    // A press in the middle of cell (x, y).
    void PressCell(int x, int y) {
        engine.PlanszaMouseDown(CellPixels * x + CellPixels / 2, CellPixels * y + CellPixels / 2);
    }

    void TickTimes(Timer timer, int times) {
        for (int i = 0; i < times; ++i) engine.Tick(timer);
    }

    // Runs the virtual clock until no timer but the bounce is on.
    ::testing::AssertionResult Settle() {
        constexpr int tickLimit = 10000;  // a turn takes a few dozen ticks; more means a loop
        for (int i = 0; i < tickLimit; ++i) {
            const bool busy = engine.TimerOn(Timer::PokazNowe) || engine.TimerOn(Timer::Ruch) ||
                              engine.TimerOn(Timer::UsunLinie) ||
                              engine.TimerOn(Timer::PokazNastepne);
            if (!busy) return ::testing::AssertionSuccess();
            host.DeliverNextTick(engine);
        }
        return ::testing::AssertionFailure() << "the timers never stopped";
    }

private:
    static std::unique_ptr<RandomSource> MakeScripted(ScriptedRandom*& out) {
        auto scripted = std::make_unique<ScriptedRandom>();
        out = scripted.get();
        return scripted;
    }
};

}  // namespace rondelo
