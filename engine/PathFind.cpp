// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "BoardCells.h"
#include "GameEngine.h"

namespace rondelo {

namespace {

// -1 blocked, 0 not reached yet, k >= 1 reached in k steps.
using Marks = std::array<std::array<int32_t, BoardSize>, BoardSize>;

constexpr std::array<CellStep, 4> SeedOrder{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<CellStep, 4> SpreadOrder{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
// Of several shortest routes this order picks one: right, left, up, down from the target.
constexpr std::array<CellStep, 4> TraceOrder{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

bool MarkIfFree(Marks& marks, int x, int y, int32_t mark) {
    if (!OnBoard(x, y) || marks[x][y] != 0) return false;
    marks[x][y] = mark;
    return true;
}

// Spreads waves from the start until the target is met; returns its distance, or 0 when no
// wave reaches it.
int32_t MarkDistances(Marks& marks, int startX, int startY, int targetX, int targetY) {
    for (const CellStep s : SeedOrder) MarkIfFree(marks, startX + s.DX, startY + s.DY, 1);
    for (int32_t wave = 1;; ++wave) {
        bool changed = false;
        for (int x = 0; x < BoardSize; ++x) {
            for (int y = 0; y < BoardSize; ++y) {
                if (marks[x][y] != wave) continue;
                if (x == targetX && y == targetY) return wave;
                for (const CellStep s : SpreadOrder) {
                    changed |= MarkIfFree(marks, x + s.DX, y + s.DY, wave + 1);
                }
            }
        }
        if (!changed) return 0;
    }
}

TBallCell TraceStep(const Marks& marks, const TBallCell& from, int32_t mark) {
    for (const CellStep s : TraceOrder) {
        const int x = from.X + s.DX;
        const int y = from.Y + s.DY;
        if (OnBoard(x, y) && marks[x][y] == mark) return {x, y, from.Color};
    }
    return from;  // unreachable: every marked cell has a neighbour of the mark before
}

}  // namespace

void GameEngine::PathFind() {
    PathFound = false;
    if (!OnBoard(SelX, SelY)) return;

    Marks marks{};
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) marks[x][y] = Game_.Board[x][y] != 0 ? -1 : 0;
    }
    const int32_t steps = MarkDistances(marks, SelX, SelY, TargetX, TargetY);
    if (steps == 0) return;

    PathFound = true;
    const int32_t colour = Game_.Board[SelX][SelY];
    Path.assign(steps + 1, TBallCell{});
    Path[steps] = {TargetX, TargetY, colour};
    for (int32_t i = steps; i >= 2; --i) Path[i - 1] = TraceStep(marks, Path[i], i - 1);
    Path[0] = {SelX, SelY, colour};
}

}  // namespace rondelo
