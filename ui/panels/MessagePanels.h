// SPDX-License-Identifier: GPL-3.0-or-later
// The questions and notes of the small frame that belong to the game itself: new game, close,
// game over, and the help page that is missing or cannot be opened.
#pragma once

#include <QString>

namespace rondelo {

class GameEngine;
class PanelFrames;
class PanelHost;

class MessagePanels {
public:
    MessagePanels(PanelFrames& frames, GameEngine& engine, PanelHost& host)
        : frames_(frames), engine_(engine), host_(host) {}

    void OpenNewGameQuestion();
    void OpenCloseQuestion();
    void OpenGameOverQuestion();
    void OpenHelpMissing();
    // The note of psHelpMissing, telling that the page at `path` exists but nothing opened it.
    void OpenHelpCannotOpen(const QString& path);

    void NewGameConfirmed();
    void QuestionCancel();  // the game goes on
    void CloseConfirmed();
    void PlayAgain();
    void GameOverCancel();
    void NoteOk();

private:
    PanelFrames& frames_;
    GameEngine& engine_;
    PanelHost& host_;
};

}  // namespace rondelo
