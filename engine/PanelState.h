// SPDX-License-Identifier: GPL-3.0-or-later
// Codes of the overlay panel that is open (or was open last).
#pragma once

#include <cstdint>

namespace rondelo {

using PanelState = uint8_t;

inline constexpr PanelState psConfirmNewGame = 0;
inline constexpr PanelState psHighscores = 1;
inline constexpr PanelState psNewHighscore = 2;
inline constexpr PanelState psOptions = 3;
inline constexpr PanelState psAbout = 4;
inline constexpr PanelState psHelpMissing = 5;
inline constexpr PanelState psConfirmClose = 6;
inline constexpr PanelState psGameOver = 7;
inline constexpr PanelState psConfirmDeleteScores = 8;
inline constexpr PanelState psNotASaveFile = 9;
inline constexpr PanelState psLoadGame = 10;
inline constexpr PanelState psSaveGame = 11;
inline constexpr PanelState psConfirmOverwrite = 12;

}  // namespace rondelo
