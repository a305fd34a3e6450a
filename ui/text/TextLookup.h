// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the text table the game shows, by name, and their look-up.
#pragma once

#include <QString>
#include <QStringList>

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
    ColourChangeQuestion = 64,
    DeleteSaveQuestion = 65,  // %s stands for the saved game's name
    DeleteSaveHint = 66,
    BadSaveName = 67,
    SavedAt = 68,  // %s stands for the date and time
    MoveUndone = 69,
    GameLoaded = 70,  // "Game %s loaded, score %s": the name and the score
    QuotedName = 71,  // a name quoted as the language quotes it
    NotResponding = 72,
    ScoresNotKept = 73,
    ScoresNotKeptLine = 74,  // under the high-score list while its changes are not kept
    OutOfMemory = 75,
    LanguageCode = LanguageCodeEntry,  // the texts' language for assistive tools: "en", "pl"
    GameOverScore = 77,
    Invitation = 78,  // %s stands for New Game's key
    // The notification-area icon's menu.
    TrayShow = 79,
    TrayNewGame = 80,
    TrayQuit = 81,
    // The modifier keys' names, as the desktop and the help page of the language write them.
    KeyCtrl = 82,
    KeyShift = 83,
};

// A loaded table always holds every entry the game asks for; a number outside it gives "".
inline QString TextAt(const TextTable& texts, int number) {
    if (number < 0 || number >= static_cast<int>(texts.size())) return {};
    return QString::fromStdString(texts[number]);
}

inline QString TextAt(const TextTable& texts, TextId id) {
    return TextAt(texts, static_cast<int>(id));
}

// A text with "%s" in it, each filled in turn with the next of `values`. Only "%s" is a place for
// a value; a language file's other "%" signs stay as they are.
inline QString FillIn(const QString& pattern, const QStringList& values) {
    QString result;
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = pattern.indexOf(QStringLiteral("%s"), from);
        if (at < 0) break;
        result += pattern.mid(from, at - from) + value;
        from = at + 2;
    }
    return result + pattern.mid(from);
}

}  // namespace rondelo
