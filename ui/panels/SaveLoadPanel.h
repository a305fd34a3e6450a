// SPDX-License-Identifier: GPL-3.0-or-later
// The load and save panels in the large frame, with their overwrite question and the note on a
// file that is no saved game.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "SaveRows.h"

class QLabel;
class QLineEdit;

namespace rondelo {

class GameEngine;
class PanelFlow;
class PanelFrames;
class PlayerFiles;

class SaveLoadPanel {
public:
    // The saved games are the player's, kept by `files`; a save takes `engine`'s snapshot and a
    // load replaces its game.
    SaveLoadPanel(PanelFrames& frames, PanelFlow& flow, PlayerFiles& files, GameEngine& engine);

    QLineEdit* NameEdit() const { return SaveName; }

    void OpenLoad();
    void OpenSave();
    void OpenOverwriteQuestion();
    void OpenNotASaveFile();

    void LoadCancelled();       // infook of the load panel
    void SaveOk();              // ScoreOK of the save panel
    void UkryjZapisz();         // ScoreDelete of the save panel, and after a save
    void OverwriteConfirmed();  // okno2ok
    void OverwriteCancelled();  // okno2anuluj
    void NotASaveFileClosed();  // NewScoreOK

private:
    std::vector<QString> ListSaveNames() const;

    void SaveOSClick(QLabel* row);
    void SaveLoad(QLabel* row);
    void AskOverwrite();
    bool ZapiszGre();  // false when the write failed; the player has seen why
    void WczytajGre(const std::string& name);

    void CloseLoadPanel();
    void CloseOverwriteQuestion();

    PanelFrames& frames_;
    PanelFlow& flow_;
    PlayerFiles& files_;
    GameEngine& engine_;
    SaveRows rows_;
    QLabel* SaveAs;
    QLineEdit* SaveName;     // keeps its text between openings
    QString overwriteName_;  // the name the overwrite question asks about
};

}  // namespace rondelo
