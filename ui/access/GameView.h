// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools read of the game, and where they hear what happens in it: the window
// offers this much and nothing more to the access layer.
#pragma once

#include <QString>
#include <vector>

#include "Game.h"
#include "LanguageTexts.h"

class QWidget;

namespace rondelo {

class GameEventStream;
class HighScoreTable;

class GameView {
public:
    // The board, the next colours, whether the preview shows, the score.
    virtual const TGra& Game() const = 0;
    // The picked ball's cell; X is -1 while none is picked.
    virtual TBallCell Selection() const = 0;
    // The texts of the current language.
    virtual const TextTable& Texts() const = 0;
    virtual const HighScoreTable& Scores() const = 0;
    // The saved games the open load or save panel lists, none while neither is open, and the
    // position of the one its first row shows.
    virtual const std::vector<QString>& SavedGameNames() const = 0;
    virtual int FirstShownSavedGame() const = 0;
    // The engine's events, as they happen.
    virtual GameEventStream& Events() = 0;

protected:
    ~GameView() = default;
};

// The view of the window that holds `control`; null outside the game's window.
const GameView* ViewOf(const QWidget* control);

}  // namespace rondelo
