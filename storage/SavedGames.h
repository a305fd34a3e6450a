// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: one scrambled file NAME.rlo per game in one folder, "save" of the player's folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SavedGameFormat.h"

namespace rondelo {

std::filesystem::path SaveFolder(const std::filesystem::path& playerDir);

// Whether the name holds "/", "\\", ":" or a NUL, none of which a saved game's name may hold.
bool HasForbiddenCharacter(std::string_view name);

// Empty names, "." and "..", and names with a forbidden character are refused. The name is not
// trimmed.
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

// What a list shows of a saved game beside its name.
struct SaveSummary {
    int32_t Score = 0;
    std::chrono::system_clock::time_point SavedAt;  // when the file was last written
};
// The summary of NAME.rlo; nothing for a file that is missing, unreadable or no saved game.
// Never throws: a list only shows less.
std::optional<SaveSummary> DescribeSavedGame(const std::filesystem::path& saveFolder,
                                             std::string_view name);

// Removes NAME.rlo and nothing else. Throws FileError "Cannot delete file ..." when the name is
// refused or the entry cannot be removed (a write-protected file or folder, a folder with files
// in it); an entry that has gone already is no error.
void DeleteSavedGame(const std::filesystem::path& saveFolder, std::string_view name);

}  // namespace rondelo
