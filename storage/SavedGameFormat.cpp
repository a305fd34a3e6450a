// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGameFormat.h"

#include <algorithm>
#include <cctype>

#include "IntegerText.h"

namespace rondelo {

namespace {

// The line layout: 0 is the header, 1..9 the board rows, 10 the score, 11..13 the next colours, 14
// the colour count, and 15 the preview flag, sixteen lines in all.
constexpr std::size_t LineCount = 16;
constexpr std::size_t FirstBoardLine = 1;
constexpr std::size_t ScoreLine = 10;
constexpr std::size_t FirstNextLine = 11;
constexpr std::size_t ColorCountLine = 14;
constexpr std::size_t ShowNextLine = 15;

bool IsBoardRow(std::string_view line) {
    // A row must be exactly nine characters, each a digit 0..9. The cast to unsigned char keeps
    // isdigit defined for bytes above 127.
    return line.size() == 9 && std::ranges::all_of(line, [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

// Digits only: a sign or blanks are never written, so they mark a damaged file.
std::optional<int32_t> ParseInRange(std::string_view text, int32_t low, int32_t high) {
    // ParseDecimal would accept a leading '-', so the first character is checked here: "-0" and
    // "+3" both fail.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    const auto value = ParseDecimal(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

}  // namespace

LineList SavedGameLines(const SavedGame& game) {
    LineList lines{"Rondelo"};
    for (int y = 0; y < 9; ++y) {
        std::string row;
        for (int x = 0; x < 9; ++x) row += std::to_string(game.Board[x][y]);
        lines.push_back(row);
    }
    lines.push_back(std::to_string(game.Score));
    for (int i = 1; i <= 3; ++i) lines.push_back(std::to_string(game.Next[i]));
    lines.push_back(std::to_string(game.ColorCount));
    lines.push_back(game.ShowNext ? "True" : "False");
    return lines;
}

std::optional<SavedGame> ParseSavedGame(const LineList& lines) {
    if (lines.size() < LineCount || lines[0] != "Rondelo") return std::nullopt;
    SavedGame game;
    for (int y = 0; y < 9; ++y) {
        const std::string& row = lines[FirstBoardLine + y];
        if (!IsBoardRow(row)) return std::nullopt;
        // Each checked digit minus '0' gives a cell value of 0..9.
        for (int x = 0; x < 9; ++x) game.Board[x][y] = row[x] - '0';
    }
    const auto score = ParseInRange(lines[ScoreLine], 0, MaxSavedScore);
    if (!score) return std::nullopt;
    game.Score = *score;
    for (int i = 1; i <= 3; ++i) {
        const auto color = ParseInRange(lines[FirstNextLine + i - 1], 1, 9);
        if (!color) return std::nullopt;
        game.Next[i] = *color;
    }
    const auto colorCount = ParseInRange(lines[ColorCountLine], 1, 9);
    // The range 1..9 bounds the number before IsOfferedColorCount picks the allowed counts.
    if (!colorCount || !IsOfferedColorCount(*colorCount)) return std::nullopt;
    game.ColorCount = *colorCount;
    // Any other text, "true" included, switches the preview off rather than refusing the file.
    game.ShowNext = lines[ShowNextLine] == "True";
    return game;
}

}  // namespace rondelo
