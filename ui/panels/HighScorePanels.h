// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score list, the question before deleting it, and the name entry of a new high score.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace rondelo {

class RowLabel;
class GameEngine;
class PanelFlow;
class PanelFrames;
class PlayerFiles;

class HighScorePanels {
public:
    // The table is the player's, kept by `files`; the game's score and new-highscore flag come
    // from `engine`.
    HighScorePanels(PanelFrames& frames, PanelFlow& flow, PlayerFiles& files, GameEngine& engine);

    QLineEdit* NameEdit() const { return NewScoreEdit; }

    void OpenList();
    void OpenNameEntry();
    void OpenDeleteQuestion();
    void ListOk();
    void DeleteAsked();
    void DeleteConfirmed();
    void DeleteCancelled();
    void NameEntered();

private:
    void ShowScores();
    void ReturnToList();
    void CloseList();
    void SetDeleteHint(bool on);

    PanelFrames& frames_;
    PanelFlow& flow_;
    PlayerFiles& files_;
    GameEngine& engine_;
    RowLabel* ScoreList;
    QLabel* ScorePoints;
    QLabel* ScoresNotKept;
    QLabel* NewScoreText;
    QLineEdit* NewScoreEdit;
    QString deleteHint_;   // set only while the list is open
    QString emptyNameIs_;  // what an empty name becomes: the name offered, or the login name
    int newRow_ = -1;      // the row the score just entered went into, until the list closes
};

}  // namespace rondelo
