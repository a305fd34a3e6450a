// SPDX-License-Identifier: GPL-3.0-or-later
// The game record, the board and the shared value types of the engine.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace rondelo {

inline constexpr int BoardSize = 9;
inline constexpr int CellPixels = 45;

// Colour codes indexed [x][y]: x the column from the left, y the row from the top.
// 0 is an empty cell, 1..9 a ball's colour.
using TBoard = std::array<std::array<int32_t, BoardSize>, BoardSize>;

// Whether any cell holds a ball.
inline bool HasBalls(const TBoard& board) {
    return std::ranges::any_of(board, [](const auto& column) {
        return std::ranges::any_of(column, [](int32_t cell) { return cell != 0; });
    });
}

struct TBallCell {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Color = 0;
    friend bool operator==(const TBallCell&, const TBallCell&) = default;
};

// The colour counts a player can choose, each with the factor its removed balls score by.
struct ColourChoice {
    int32_t Count;
    int32_t PointsPerBall;
};
inline constexpr std::array<ColourChoice, 3> ColourChoices{{{5, 1}, {7, 2}, {9, 4}}};

inline constexpr bool IsOfferedColorCount(int32_t count) {
    return std::ranges::any_of(ColourChoices, [count](ColourChoice c) { return c.Count == count; });
}

// The number of colours the game draws from: a damaged settings or saved-game file can hold any
// count, and one that is no real number of colours plays with the default of 5.
inline constexpr int32_t PlayedColorCount(int32_t count) {
    return count >= 1 && count <= 9 ? count : 5;
}

// The options the game runs with.
struct GameOptions {
    bool Sound = true;
    bool ShowNext = true;
    int32_t ColorCount = 5;  // kept as the settings file has it, also outside 5, 7 and 9
    std::string Language = "English";
    bool Symbols = false;  // the balls carry their colours' symbols; only the pictures follow it
};

// The live game and the active options: the one place that holds the options in play.
struct TGra : GameOptions {
    int32_t Score = 0;
    int32_t ToPlace = 0;
    bool LinesFound = false;
    TBoard Board{};
    std::array<int32_t, 6> Next{};  // slots 1..5 are used; slot 0 stays 0
    bool GameOver = false;
    bool NewHighScore = false;
};

// A game as it is saved and loaded: the board, the score, the next colours and the options
// that belong to it.
struct SavedGameState {
    TBoard Board{};
    int32_t Score = 0;
    std::array<int32_t, 4> Next{};  // slots 1..3 are stored; slot 0 stays 0
    int32_t ColorCount = 5;
    bool ShowNext = true;
    friend bool operator==(const SavedGameState&, const SavedGameState&) = default;
};

// The five animation timers, in the order the pause remembers them.
enum class Timer { PokazNowe, Podskoki, Ruch, UsunLinie, PokazNastepne };
inline constexpr int TimerCount = 5;
inline constexpr std::array<int, TimerCount> TimerIntervalMs{60, 75, 60, 50, 60};

// Sprite frames of the bounce, in order.
inline constexpr std::array<uint8_t, 4> BounceFrames{4, 3, 5, 3};

}  // namespace rondelo
