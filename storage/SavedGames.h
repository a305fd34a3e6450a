// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: one scrambled file NAME.rlo per game in one folder, "save" of the player's folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "SavedGameFormat.h"

namespace rondelo {

std::filesystem::path SaveFolder(const std::filesystem::path& playerDir);

// Empty names, "." and "..", and names with "/", "\" or ":" (or a NUL) are refused. The name is
// not trimmed.
bool IsValidSaveName(std::string_view name);

// The names shown in the load and save panels (SaveNames), in folder order. Creates the folder
// when missing.
std::vector<std::string> ListSavedGames(const std::filesystem::path& saveFolder);

// Whether NAME.rlo exists in the folder; false for a refused name.
bool SaveExists(const std::filesystem::path& saveFolder, std::string_view name);

// Writes NAME.rlo, creating the folder when missing; an empty board writes nothing.
// Throws FileError "Cannot create file ..." (also for a refused name); a failed write leaves an
// existing file untouched.
void ZapiszGre(const std::filesystem::path& saveFolder, std::string_view name,
               const SavedGame& game);

enum class LoadOutcome {
    FileMissing,   // nothing happens
    NotASaveFile,  // refused with the error note; the running game stays as it is
    Loaded,
};
struct LoadedGame {
    LoadOutcome Outcome = LoadOutcome::FileMissing;
    SavedGame Game;  // only meaningful when Loaded
};

// Reads and checks NAME.rlo completely. Throws FileError "Cannot open file ..." when the
// file exists but cannot be read.
LoadedGame WczytajGre(const std::filesystem::path& saveFolder, std::string_view name);

}  // namespace rondelo
