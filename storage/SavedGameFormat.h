// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen lines of a saved game.
#pragma once

#include <cstdint>
#include <optional>

#include "Game.h"
#include "TextLines.h"

namespace rondelo {

// The engine's value of a saved game is what the file holds.
using SavedGame = SavedGameState;

// "Rondelo", the nine board rows as digits, score, Next[1..3], colour count, "True"/"False".
LineList SavedGameLines(const SavedGame& game);

// The engine's score saturates at the 32-bit limit, so every score it can reach saves and loads.
inline constexpr int32_t MaxSavedScore = INT32_MAX;

// The game, or nothing unless every line is complete and in range: sixteen lines (any after them
// are ignored), "Rondelo" exactly, nine digits a row, a score from 0 to MaxSavedScore, next
// colours 1..9, 5, 7 or 9 colours. Only "True" switches the preview on.
std::optional<SavedGame> ParseSavedGame(const LineList& lines);

}  // namespace rondelo
