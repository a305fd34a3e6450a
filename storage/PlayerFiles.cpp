// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerFiles.h"

#include <utility>

#include "FileAccess.h"
#include "FileError.h"
#include "Remembered.h"

namespace rondelo {

PlayerFiles::PlayerFiles(GameFolders folders, Notices notices)
    : folders_(std::move(folders)), notices_(std::move(notices)), scoreFile_(folders_.player) {}

void PlayerFiles::RemoveStrayFiles() {
    // One moment is taken before any folder is walked, and the same moment is passed for all three
    // folders.
    const auto startedAt = std::filesystem::file_time_type::clock::now();
    for (const auto& folder : {folders_.config, folders_.player, SaveFolder(folders_.player)}) {
        RemoveStrayTemporaries(folder, startedAt);
    }
}

bool PlayerFiles::SaveSettings(const GameOptions& options) {
    // The rondelo:: qualifier is needed: inside this member, the unqualified name would find the
    // member itself, not the free function.
    return Reported([&] { rondelo::SaveSettings(folders_.config, options); });
}

void PlayerFiles::LoadScores() {
    // A first start's table costs a write flushed to the disk; its window need not wait for it.
    scoresMissing_ = !scoreFile_.Found();
    if (!scoresMissing_) ReadScores();
}

void PlayerFiles::ReadScores() {
    try {
        // When Load throws, scores_ is not assigned, and the rows already in memory stay in use.
        scores_ = scoreFile_.Load();
    } catch (const FileError& error) {
        startError_ = error.what();
        // unreadScores_ is set only when the store kept the file untouched. Later changes then go
        // to KeepScoreChange's notice instead of a write.
        if (scoreFile_.KeptUntouched()) unreadScores_ = startError_;
    }
}

void PlayerFiles::FinishStart() {
    RemoveStrayFiles();
    // exchange clears the flag, so a second call reads nothing again. Reading before
    // ShowStartError lets an error from this read be shown in the same call.
    if (std::exchange(scoresMissing_, false)) ReadScores();
    ShowStartError();
}

void PlayerFiles::ShowStartError() {
    // The message is emptied as it is sent, so it is shown once.
    if (!startError_.empty()) notices_.fileError(std::exchange(startError_, std::string()));
}

int PlayerFiles::InsertScore(const std::string& name, int32_t points) {
    const int row = scores_.Insert(name, points);
    // Whether the change was written is not returned; the row is the caller's answer either way.
    KeepScoreChange();
    return row;
}

bool PlayerFiles::ResetScores() {
    scores_.KasujWyniki();
    return KeepScoreChange();
}

// A change that cannot be written would otherwise vanish without a word at the end of the game.
bool PlayerFiles::KeepScoreChange() {
    if (!ScoresKeptUnread()) return SaveScores();
    // unkeptTold_ turns true at the first change, so the notice comes once a run. Later changes
    // return false without a word.
    if (!std::exchange(unkeptTold_, true)) {
        notices_.scoresNotKept(unreadScores_);
    }
    return false;
}

bool PlayerFiles::SaveScores() {
    return Reported([this] { scoreFile_.Save(scores_); });
}

void PlayerFiles::SaveScoresQuietly() {
    try {
        scoreFile_.Save(scores_);
    } catch (const FileError&) {
    }
}

const std::string& PlayerFiles::ScoreName() {
    // The name is read once. An empty name is cached too, since the optional then holds a value.
    if (!scoreName_) scoreName_ = LoadScoreName(folders_.config);
    return *scoreName_;
}

void PlayerFiles::KeepScoreName(const std::string& name) {
    // The name is set before the write, so a failed write still leaves it offered.
    scoreName_ = name;
    try {
        SaveScoreName(folders_.config, name);
    } catch (const FileError&) {
    }
}

std::vector<std::string> PlayerFiles::ListSaves() {
    return ListSavedGames(SaveFolder(folders_.player));
}

bool PlayerFiles::SaveExists(std::string_view name) const {
    return rondelo::SaveExists(SaveFolder(folders_.player), name);
}

bool PlayerFiles::SaveGame(std::string_view name, const SavedGame& game) {
    return Reported([&] { ZapiszGre(SaveFolder(folders_.player), name, game); });
}

std::optional<LoadedGame> PlayerFiles::LoadGame(std::string_view name) {
    LoadedGame loaded;
    // loaded holds FileMissing until the lambda assigns it. FileMissing and NotASaveFile outcomes
    // still come back as values; only a thrown FileError gives nothing.
    if (!Reported([&] { loaded = WczytajGre(SaveFolder(folders_.player), name); }))
        return std::nullopt;
    return loaded;
}

std::optional<SaveSummary> PlayerFiles::DescribeSave(std::string_view name) const {
    return DescribeSavedGame(SaveFolder(folders_.player), name);
}

bool PlayerFiles::DeleteSave(std::string_view name) {
    return Reported([&] { DeleteSavedGame(SaveFolder(folders_.player), name); });
}

bool PlayerFiles::Reported(const std::function<void()>& fileWork) {
    try {
        fileWork();
        return true;
    } catch (const FileError& error) {
        notices_.fileError(error.what());
        return false;
    }
}

}  // namespace rondelo
