// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <utility>

#include "PanelManager.h"

namespace rondelo {

namespace {

using Click = void (PanelManager::*)();

struct PanelAnswers {
    PanelState state;
    Click enter;   // null: the panel answers Enter by its own controls
    Click escape;  // null: there is no way out but OK
};

// The high-score list's second button deletes the table, so Escape closes the list as its OK.
constexpr PanelAnswers Answers[] = {
    {psConfirmNewGame, &PanelManager::okno2okClick, &PanelManager::okno2anulujClick},
    {psHighscores, &PanelManager::ScoreOKClick, &PanelManager::ScoreOKClick},
    {psNewHighscore, &PanelManager::NewScoreOKClick, nullptr},
    {psOptions, &PanelManager::ScoreOKClick, &PanelManager::ScoreDeleteClick},
    {psAbout, &PanelManager::infookClick, &PanelManager::infookClick},
    {psHelpMissing, &PanelManager::NewScoreOKClick, &PanelManager::NewScoreOKClick},
    {psConfirmClose, &PanelManager::okno2okClick, &PanelManager::okno2anulujClick},
    {psGameOver, &PanelManager::okno2okClick, &PanelManager::okno2anulujClick},
    {psConfirmDeleteScores, &PanelManager::okno2okClick, &PanelManager::okno2anulujClick},
    {psNotASaveFile, &PanelManager::NewScoreOKClick, &PanelManager::NewScoreOKClick},
    {psLoadGame, nullptr, &PanelManager::infookClick},
    {psSaveGame, &PanelManager::ScoreOKClick, &PanelManager::ScoreDeleteClick},
    {psConfirmOverwrite, &PanelManager::okno2okClick, &PanelManager::okno2anulujClick},
};

}  // namespace

void PanelKeys::Watch(QWidget* window, QLineEdit* saveName, QLineEdit* newScoreEdit) {
    for (QObject* watched : {static_cast<QObject*>(window), static_cast<QObject*>(saveName),
                             static_cast<QObject*>(newScoreEdit)}) {
        watched->installEventFilter(this);
    }
}

// A key the open panel does not answer goes on as before.
bool PanelKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !panels_.Frames().FrameVisible()) return false;
    return Answer(static_cast<QKeyEvent*>(event)->key());
}

bool PanelKeys::Answer(int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape) return false;
    for (const PanelAnswers& answers : Answers) {
        if (answers.state != panels_.State()) continue;
        const Click click = enter ? answers.enter : answers.escape;
        if (!click) return false;
        panels_.Answer(click);
        return true;
    }
    return false;
}

}  // namespace rondelo
