// SPDX-License-Identifier: GPL-3.0-or-later
// The load and save panels in the large frame, with their questions and notes: the overwrite
// question, the question before a saved game is deleted, the note on a file that is no saved
// game, and the note on a name no file may have.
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
class PanelHost;
class PlayerFiles;

class SaveLoadPanel : private SaveRowEvents {
public:
    // The saved games are the player's, kept by `files`; a save takes `engine`'s snapshot and a
    // load replaces its game under its name; `host` plays the clicks.
    SaveLoadPanel(PanelFrames& frames, PanelFlow& flow, PanelHost& host, PlayerFiles& files,
                  GameEngine& engine);

    QLineEdit* NameEdit() const { return SaveName; }
    const SaveRows& Rows() const { return rows_; }

    void OpenLoad();
    void OpenSave();
    void OpenOverwriteQuestion();
    void OpenNotASaveFile();
    void OpenDeleteQuestion();
    void OpenBadNameNote();

    void LoadCancelled();       // infook of the load panel
    void SaveOk();              // ScoreOK of the save panel
    void UkryjZapisz();         // ScoreDelete of the save panel, and after a save
    void OverwriteConfirmed();  // okno2ok
    void OverwriteCancelled();  // okno2anuluj
    void NotASaveFileClosed();  // NewScoreOK
    void DeleteConfirmed();     // okno2ok
    void DeleteCancelled();     // okno2anuluj
    void BadNameNoteClosed();   // NewScoreOK

private:
    // What the rows report.
    void SaveOSClick(QLabel* row) override;
    void SaveLoad(QLabel* row) override;
    void DeleteKey(QLabel* row) override;
    QString TipFor(const QString& name) const override;

    std::vector<QString> ListSaveNames() const;
    void DeleteSaveClick();  // the load panel's delete button
    void AskDelete(const QString& name);
    void AskOverwrite();
    bool ZapiszGre();  // false when the write failed; the player has seen why
    void WczytajGre(const QString& name);

    void CloseLoadPanel();
    // A small frame over a panel leaves the panel's own controls unusable: the save panel's name
    // box and its caption also go, as they would show through the frame.
    void CoverLoadPanel(bool covered);
    void CoverSavePanel(bool covered);
    void ReturnToList(QLabel* row);  // the load panel again, with the keyboard on `row`

    PanelFrames& frames_;
    PanelFlow& flow_;
    PanelHost& host_;
    PlayerFiles& files_;
    GameEngine& engine_;
    SaveRows rows_;
    QLabel* SaveAs;
    QLineEdit* SaveName;     // keeps its text between openings
    QString overwriteName_;  // the name the overwrite question asks about
    QString deleteName_;     // the name the delete question asks about
};

}  // namespace rondelo
