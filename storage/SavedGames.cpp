// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGames.h"

#include "FileAccess.h"
#include "FileError.h"
#include "FolderListing.h"
#include "GameFolders.h"
#include "ScrambledFile.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".rlo";

fs::path SaveFilePath(const fs::path& saveFolder, std::string_view name) {
    // The extension is always appended, never swapped, so the name "x.rlo" becomes x.rlo.rlo.
    return saveFolder / (std::string(name) + std::string(Extension));
}

}  // namespace

fs::path SaveFolder(const fs::path& playerDir) {
    return playerDir / "save";
}

bool HasForbiddenCharacter(std::string_view name) {
    // Length 4 puts the NUL among the searched characters.
    return name.find_first_of(std::string_view("/\\:\0", 4)) != name.npos;
}

// "." and ".." name the folder and its parent, never a game, even though the extension would
// keep them inside.
bool IsValidSaveName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !HasForbiddenCharacter(name);
}

std::vector<std::string> ListSavedGames(const fs::path& saveFolder) {
    CreateFolderOnFirstNeed(saveFolder);
    // A game saved as "x.rlo" lives in x.rlo.rlo and is listed as "x.rlo", so it loads again.
    return ListNamesByExtension(saveFolder, Extension, ExtensionRemoval::Final);
}

bool SaveExists(const fs::path& saveFolder, std::string_view name) {
    std::error_code ec;
    // The name is checked first, so a refused name never reaches the file system. The error_code
    // overload reads a path that cannot be examined as absent.
    return IsValidSaveName(name) && fs::exists(SaveFilePath(saveFolder, name), ec);
}

void ZapiszGre(const fs::path& saveFolder, std::string_view name, const SavedGame& game) {
    // An empty board returns before the name check, so it neither writes nor throws, whatever the
    // name.
    if (!HasBalls(game.Board)) return;
    // The path is built before the check so that the error message can name it.
    const fs::path path = SaveFilePath(saveFolder, name);
    if (!IsValidSaveName(name)) {
        throw FileError("Cannot create file \"" + path.string() + "\". " +
                        std::make_error_code(std::errc::invalid_argument).message());
    }
    CreateFolderFor(path);
    WriteScrambledLines(path, SavedGameLines(game));
}

LoadedGame WczytajGre(const fs::path& saveFolder, std::string_view name) {
    CreateFolderOnFirstNeed(saveFolder);
    if (!IsValidSaveName(name)) return {LoadOutcome::NotASaveFile, {}};
    const fs::path path = SaveFilePath(saveFolder, name);
    std::error_code ec;
    // A folder or other non-regular entry with that name reads as a missing file, not as a damaged
    // one.
    if (!fs::is_regular_file(path, ec)) return {};
    // An over-size file is damaged, like one that does not parse.
    const auto lines = ReadScrambledLines(path, FileKind::SavedGame);
    // A read that gives nothing and lines that do not parse both end as NotASaveFile.
    const auto game = lines ? ParseSavedGame(*lines) : std::nullopt;
    if (!game) return {LoadOutcome::NotASaveFile, {}};
    return {LoadOutcome::Loaded, *game};
}

std::optional<SaveSummary> DescribeSavedGame(const fs::path& saveFolder, std::string_view name) {
    if (!IsValidSaveName(name)) return std::nullopt;
    const fs::path path = SaveFilePath(saveFolder, name);
    try {
        // The file is read and checked in full, so only a game that would load gets a summary. A
        // FileError thrown for an unreadable file is turned into nothing by the catch.
        const LoadedGame loaded = WczytajGre(saveFolder, name);
        std::error_code ec;
        const fs::file_time_type written = fs::last_write_time(path, ec);
        // A failed time read also gives nothing, so a returned summary always has both values.
        if (loaded.Outcome != LoadOutcome::Loaded || ec) return std::nullopt;
        // file_clock::to_sys converts the file's time to system_clock.
        return SaveSummary{loaded.Game.Score, std::chrono::file_clock::to_sys(written)};
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void DeleteSavedGame(const fs::path& saveFolder, std::string_view name) {
    const fs::path path = SaveFilePath(saveFolder, name);
    // The path is built first so that the error names the file that was asked for.
    if (!IsValidSaveName(name)) FailDelete(path, std::make_error_code(std::errc::invalid_argument));
    RemoveFile(path);
}

}  // namespace rondelo
