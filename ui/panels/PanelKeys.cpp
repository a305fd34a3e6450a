#include "PanelKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <utility>

#include "PanelManager.h"

namespace rondelo {

namespace {

using Click = void (PanelManager::*)();

// The button Escape presses in each panel that has a row here.
constexpr std::pair<PanelState, Click> EscapeClicks[] = {
    {psLoadGame, &PanelManager::infookClick},
    {psSaveGame, &PanelManager::ScoreDeleteClick},
    {psConfirmOverwrite, &PanelManager::okno2anulujClick},
    {psNotASaveFile, &PanelManager::NewScoreOKClick},
};

}  // namespace

void PanelKeys::Watch(QWidget* window, QLineEdit* saveName, QLineEdit* newScoreEdit) {
    saveName_ = saveName;
    newScoreEdit_ = newScoreEdit;
    for (QObject* watched : {static_cast<QObject*>(window), static_cast<QObject*>(saveName),
                             static_cast<QObject*>(newScoreEdit)}) {
        watched->installEventFilter(this);
    }
}

// A key the open panel does not answer goes on as before.
bool PanelKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !panels_.Frames().FrameVisible()) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
            return Escape();
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Enter(watched);
        default:
            return false;
    }
}

bool PanelKeys::Escape() {
    for (const auto& [state, click] : EscapeClicks) {
        if (state == panels_.State()) {
            (panels_.*click)();
            return true;
        }
    }
    return false;
}

bool PanelKeys::Enter(QObject* watched) {
    if (watched == saveName_ && panels_.State() == psSaveGame) {
        panels_.ScoreOKClick();
        return true;
    }
    if (watched == newScoreEdit_ && panels_.State() == psNewHighscore) {
        panels_.NewScoreOKClick();
        return true;
    }
    return false;
}

}  // namespace rondelo
