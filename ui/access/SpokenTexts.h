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
// "C5, red ball", "C5, red ball, selected", "C5, empty".
QString CellName(const TextTable& texts, int column, int row, int colour, bool selected);

}  // namespace rondelo
