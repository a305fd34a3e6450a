// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: any bytes are refused or give a game in range that survives a save.
#include "FuzzCheck.h"
#include "SavedGameFormat.h"
#include "ScrambledFile.h"

using namespace rondelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto game = ParseSavedGame(ScrambledBytesToLines(fuzz::AsText(data, size)));
    if (!game) return 0;
    fuzz::Check(game->Score >= 0 && game->Score <= MaxSavedScore, "score in range");
    for (const auto& column : game->Board) {
        for (const int32_t cell : column) fuzz::Check(cell >= 0 && cell <= 9, "cells in range");
    }
    const auto saved = ParseSavedGame(ScrambledBytesToLines(ScrambledBytes(SavedGameLines(*game))));
    fuzz::Check(saved == game, "a loaded game survives a save");
    return 0;
}
