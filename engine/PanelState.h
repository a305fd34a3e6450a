// SPDX-License-Identifier: GPL-3.0-or-later
// Codes of the overlay panel that is open (or was open last).
#pragma once

#include <cstdint>

namespace rondelo {

enum class PanelState : uint8_t {
    psConfirmNewGame = 0,
    psHighscores = 1,
    psNewHighscore = 2,
    psOptions = 3,
    psAbout = 4,
    psHelpMissing = 5,
    psConfirmClose = 6,
    psGameOver = 7,
    psConfirmDeleteScores = 8,
    psNotASaveFile = 9,
    psLoadGame = 10,
    psSaveGame = 11,
    psConfirmOverwrite = 12,
    psConfirmColourChange = 13,  // over the options panel: a new count ends the running game
    psConfirmDeleteSave = 14,    // over the load panel
    psBadSaveName = 15,          // over the save panel: the name has a character no file may have
};
using enum PanelState;

}  // namespace rondelo
