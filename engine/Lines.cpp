// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "BoardCells.h"
#include "GameEngine.h"

namespace rondelo {

namespace {

// Each axis is walked first one way, then the other; the order fixes the order of RemoveList.
constexpr std::array<std::array<CellStep, 2>, 4> Axes{{
    {{{1, 0}, {-1, 0}}},   // row
    {{{0, 1}, {0, -1}}},   // column
    {{{-1, -1}, {1, 1}}},  // diagonal
    {{{-1, 1}, {1, -1}}},  // anti-diagonal
}};

// Run cells beside the checked ball; with it they make a line of five.
constexpr size_t MinRun = 4;
constexpr int RemovalFrames = 2;
constexpr int CellCount = BoardSize * BoardSize;

bool SameCell(const TBallCell& a, const TBallCell& b) {
    return a.X == b.X && a.Y == b.Y;
}

std::vector<TBallCell> WalkRun(const TBoard& board, const TBallCell& from,
                               const std::array<CellStep, 2>& axis) {
    std::vector<TBallCell> run;
    for (const CellStep s : axis) {
        for (int x = from.X + s.DX, y = from.Y + s.DY; OnBoard(x, y) && board[x][y] == from.Color;
             x += s.DX, y += s.DY) {
            run.push_back({x, y, from.Color});
        }
    }
    return run;
}

// Cells that will be empty once the listed balls are gone, each counted once.
int EmptyCellsAfterRemoval(const TBoard& board, const std::vector<TBallCell>& removed) {
    std::array<std::array<bool, BoardSize>, BoardSize> empty{};
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) empty[x][y] = board[x][y] == 0;
    }
    for (const TBallCell& e : removed) {
        if (OnBoard(e.X, e.Y)) empty[e.X][e.Y] = true;
    }
    int count = 0;
    for (const auto& column : empty) count += static_cast<int>(std::ranges::count(column, true));
    return count;
}

}  // namespace

void GameEngine::SprawdzLinie() {
    Game_.LinesFound = false;
    RemoveList.clear();
    for (const TBallCell& checked : CheckList) {
        for (const auto& axis : Axes) {
            const std::vector<TBallCell> run = WalkRun(Game_.Board, checked, axis);
            if (run.size() < MinRun) continue;
            RemoveList.insert(RemoveList.end(), run.begin(), run.end());
            const bool listed = std::ranges::any_of(
                RemoveList, [&](const TBallCell& e) { return SameCell(e, checked); });
            if (!listed) RemoveList.push_back(checked);
            Game_.LinesFound = true;
        }
    }
    if (Game_.LinesFound) {
        host_.GrajDzwiek(Sound::Usun);
        RemoveFrame = RemovalFrames;
        SetTimer(Timer::UsunLinie, true);
    }

    const int emptyCells = EmptyCellsAfterRemoval(Game_.Board, RemoveList);
    if (emptyCells == CellCount) {
        BeginPlacing(BallsPerPlacement);
    } else if (emptyCells == 0) {
        KoniecGry();
    }
}

void GameEngine::UsunLinieTimer() {
    if (RemoveFrame > 0) {
        for (const TBallCell& e : RemoveList) host_.Zamaluj3(e.X, e.Y, e.Color, RemoveFrame);
        --RemoveFrame;
        return;
    }
    SetTimer(Timer::UsunLinie, false);
    for (const TBallCell& e : RemoveList) {
        host_.Zamaluj3(e.X, e.Y, 0, 0);
        if (OnBoard(e.X, e.Y)) Game_.Board[e.X][e.Y] = 0;
    }
    // Saturates: a score loaded near the top of the range must not wrap round.
    const int32_t points = RemovalPoints(static_cast<int>(RemoveList.size()));
    SetScore(static_cast<int32_t>(std::min<int64_t>(int64_t{Game_.Score} + points, INT32_MAX)));
    host_.Report(LinesRemoved{RemoveList, points, Game_.Score});
}

int32_t GameEngine::RemovalPoints(int n) const {
    // A count that is none of the choices (from a hand-edited file) scores nothing.
    const auto choice = std::ranges::find(ColourChoices, Game_.ColorCount, &ColourChoice::Count);
    const int32_t factor = choice != ColourChoices.end() ? choice->PointsPerBall : 0;
    int32_t points = factor * n;
    // The preview costs a third of every score.
    if (Game_.ShowNext) points -= static_cast<int32_t>(std::lround(points / 3.0));
    return points;
}

}  // namespace rondelo
