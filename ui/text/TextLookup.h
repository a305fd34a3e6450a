// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the text table the game shows, by name, and their look-up.
#pragma once

#include <QString>

#include "LanguageTexts.h"

namespace rondelo {

// Positions in the language file; the toolbar hints are entries 2..12, one per button image.
enum class TextId : int {
    ScoreLabel = 0,
    NextLabel = 1,
    LoadGameCaption = 3,
    SaveGameCaption = 4,
    HighScoresCaption = 5,
    Confirmation = 13,
    NewGameQuestion = 14,
    DeleteScoresHint = 15,
    DeleteScoresQuestion = 16,
    OptionsCaption = 17,
    PlaySounds = 18,
    ShowNextColors = 19,
    NumberOfColors = 20,
    LanguageLabel = 21,
    AboutCaption = 22,
    AboutMadeWith = 23,  // 23, 24 and 25 make the About text
    AboutTerms = 24,
    AboutDisclaimer = 25,
    CloseQuestion = 26,
    NewHighScoreCaption = 27,
    NewHighScoreText = 28,
    GameOverQuestion = 29,
    Error = 30,
    NotASaveFile = 31,
    HelpMissing = 32,
    SaveAs = 33,
    OverwriteQuestion = 34,
    HelpCannotOpen = 35,  // %s stands for the page's path
    SymbolsOnBalls = 36,
    // Texts for assistive tools.
    Ok = 37,
    Cancel = 38,
    PreviousLanguage = 39,
    NextLanguage = 40,
    ScrollUp = 41,
    ScrollDown = 42,
    EmptyCell = 43,
    Ball = 44,
    Selected = 45,
    Hidden = 46,
    FirstColourName = 47,  // 47..55 name the colours 1..9
    BoardName = 56,
    BallMoved = 57,  // "%s moved from %s to %s": the ball, the cell it left, the cell it reached
    NewBalls = 58,
    BallsRemoved = 59,  // "Removed %s balls, score %s"
    NoWay = 60,
    RankColumn = 61,
    NameColumn = 62,
    PointsColumn = 63,
    Invitation = 64,  // %s stands for New Game's key
    // The notification-area icon's menu.
    TrayShow = 65,
    TrayNewGame = 66,
    TrayQuit = 67,
};

// A loaded table always holds every entry the game asks for; a number outside it gives "".
inline QString TextAt(const TextTable& texts, int number) {
    if (number < 0 || number >= static_cast<int>(texts.size())) return {};
    return QString::fromStdString(texts[number]);
}

inline QString TextAt(const TextTable& texts, TextId id) {
    return TextAt(texts, static_cast<int>(id));
}

}  // namespace rondelo
