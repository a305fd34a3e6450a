// SPDX-License-Identifier: GPL-3.0-or-later
// The words assistive tools speak for the board: cell positions, colours, the changes of a turn.
// Columns are lettered A to I from the left, rows numbered 1 to 9 from the top.
#pragma once

#include <QString>
#include <QStringList>

#include "LanguageTexts.h"

namespace rondelo {

// "C5" for column 2, row 4.
QString CellPosition(int column, int row);
// "red" for colour 2; "" for a code that is no colour.
QString ColourName(const TextTable& texts, int colour);
// "red ball" for colour 2. A language that names the colour after the noun gives the word for a
// ball with "%s" where the colour goes ("boule %s").
QString BallName(const TextTable& texts, int colour);
// "C5, red ball", "C5, red ball, selected", "C5, empty".
QString CellName(const TextTable& texts, int column, int row, int colour, bool selected);
// The language of `texts`, read from the file `language`, as assistive tools name it ("en",
// "pl"): the one the file gives; for a file that gives none, the language its name names in
// English or in itself ("Polski", "Deutsch"); else "".
QString LanguageCode(const TextTable& texts, const QString& language);
// `text` without the invisible characters that only steer how it is laid out (a zero-width space
// that lets a path wrap, a soft hyphen, a direction mark): read aloud they are noise. The joiners
// that shape letters stay.
QString Readable(QString text);

}  // namespace rondelo
