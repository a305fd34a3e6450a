// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files and their one owner: the settings, the score table and the saved games, in
// the folders chosen at start. Every change is written at once, and what the player must hear of
// the files goes to the functions that tell it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameFolders.h"
#include "HighScores.h"
#include "SavedGames.h"
#include "Settings.h"

namespace rondelo {

class PlayerFiles {
public:
    // Each tells the player and returns once it is read: a file error's message, ready to show;
    // at the first change of a score table that stands in for an unreadable file, why that file
    // could not be read.
    struct Notices {
        std::function<void(const std::string& message)> fileError;
        std::function<void(const std::string& why)> scoresNotKept;
    };

    PlayerFiles(GameFolders folders, Notices notices);

    const GameFolders& Folders() const { return folders_; }

    // The files' work the window's first frame need not wait for, once it is up: the temporary
    // files a game killed while writing left (only this game writes here now), the score table
    // of a first start, and the report of a table that could not be read (see LoadScores).
    void FinishStart();

    // False when the file could not be written: the player has seen why, and it is unchanged.
    bool SaveSettings(const GameOptions& options);

    // An unreadable table is reported once the window is up (FinishStart), over the game
    // rather than alone on an empty screen; the game goes on with the default rows in memory,
    // and the file stays as it is. A missing table is written by FinishStart.
    void LoadScores();
    const HighScoreTable& Scores() const { return scores_; }
    // The rows in memory, for a change written later: at the end of the game or the session.
    HighScoreTable& Scores() { return scores_; }
    // Each changes the table and writes it. The change is not written when the write fails or the
    // table stands in for one that could not be read (ScoresKeptUnread); the player has seen why,
    // of the latter at the first change. InsertScore gives the row the score went into, kept or
    // not; ResetScores is false when the change was not written.
    int InsertScore(const std::string& name, int32_t points);
    bool ResetScores();
    // The score file was there but could not be read: it is left as it is, and changes to the
    // table last only until the game ends.
    bool ScoresKeptUnread() const { return scoreFile_.KeptUntouched(); }
    bool SaveScores();
    // For the session manager: nobody is there to read an error box, so a failure is dropped.
    void SaveScoresQuietly();

    // The name typed for the last high score, for the next one; empty when none was kept.
    const std::string& ScoreName();
    // Kept in memory and in the settings; a name that cannot be written is not worth an error
    // box, and is offered for the rest of the run all the same.
    void KeepScoreName(const std::string& name);

    // The saved games, in the order the folder lists them; the folder is made when missing.
    std::vector<std::string> ListSaves();
    bool SaveExists(std::string_view name) const;
    bool SaveGame(std::string_view name, const SavedGame& game);
    // Nothing when the file could not be read: the player has seen why.
    std::optional<LoadedGame> LoadGame(std::string_view name);
    // Nothing for a file that cannot be read or is no saved game; no error is shown.
    std::optional<SaveSummary> DescribeSave(std::string_view name) const;
    // False when the file could not be removed: the player has seen why.
    bool DeleteSave(std::string_view name);

private:
    bool KeepScoreChange();
    // Runs file work; a failure is shown to the player and reported as false.
    bool Reported(const std::function<void()>& fileWork);

    void RemoveStrayFiles();
    void ReadScores();  // creates a missing table
    void ShowStartError();

    GameFolders folders_;
    Notices notices_;
    HighScoreStore scoreFile_;
    HighScoreTable scores_;
    std::string startError_;      // met while the window was being made, shown once it is up
    std::string unreadScores_;    // why the score file could not be read
    bool unkeptTold_ = false;     // the player has heard that changes are not kept
    bool scoresMissing_ = false;  // no table yet: FinishStart writes the default one
    std::optional<std::string> scoreName_;  // read from the settings when first asked for
};

}  // namespace rondelo
