#include "SavedGames.h"

#include <algorithm>

#include "FileError.h"
#include "FolderListing.h"
#include "ScrambledFile.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".rlo";

fs::path SaveFilePath(const fs::path& programDir, std::string_view name) {
    return SaveFolder(programDir) / (std::string(name) + std::string(Extension));
}

// A folder that cannot be created shows up as a failed write or as no games.
void CreateSaveFolder(const fs::path& programDir) {
    std::error_code ec;
    fs::create_directory(SaveFolder(programDir), ec);
}

bool BoardHasBalls(const SavedGame& game) {
    return std::ranges::any_of(game.Board, [](const auto& column) {
        return std::ranges::any_of(column, [](int32_t cell) { return cell != 0; });
    });
}

}  // namespace

fs::path SaveFolder(const fs::path& programDir) {
    return programDir / "save";
}

bool IsValidSaveName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\:\0", 4)) == name.npos;
}

std::vector<std::string> ListSavedGames(const fs::path& programDir) {
    CreateSaveFolder(programDir);
    return ListNamesByExtension(SaveFolder(programDir), Extension);
}

bool SaveExists(const fs::path& programDir, std::string_view name) {
    std::error_code ec;
    return IsValidSaveName(name) && fs::exists(SaveFilePath(programDir, name), ec);
}

void ZapiszGre(const fs::path& programDir, std::string_view name, const SavedGame& game) {
    if (!BoardHasBalls(game)) return;
    const fs::path path = SaveFilePath(programDir, name);
    if (!IsValidSaveName(name)) {
        throw FileError("Cannot create file \"" + path.string() + "\". " +
                        std::make_error_code(std::errc::invalid_argument).message());
    }
    CreateSaveFolder(programDir);
    WriteScrambledLines(path, SavedGameLines(game));
}

LoadedGame WczytajGre(const fs::path& programDir, std::string_view name) {
    CreateSaveFolder(programDir);
    if (!IsValidSaveName(name)) return {LoadOutcome::NotASaveFile, {}};
    const fs::path path = SaveFilePath(programDir, name);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {};
    // An over-size file is damaged, like one that does not parse.
    const auto lines = ReadScrambledLines(path, FileKind::SavedGame);
    const auto game = lines ? ParseSavedGame(*lines) : std::nullopt;
    if (!game) return {LoadOutcome::NotASaveFile, {}};
    return {LoadOutcome::Loaded, *game};
}

}  // namespace rondelo
