// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenTexts.h"

#include "Game.h"
#include "text/TextLookup.h"

namespace rondelo {

QString CellPosition(int column, int row) {
    return QChar(u'A' + column) + QString::number(row + 1);
}

QString ColourName(const TextTable& texts, int colour) {
    if (colour < 1 || colour > 9) return {};
    return TextAt(texts, static_cast<int>(TextId::FirstColourName) + colour - 1);
}

QString CellName(const TextTable& texts, int column, int row, int colour, bool selected) {
    QStringList parts{CellPosition(column, row)};
    if (colour == 0) {
        parts << TextAt(texts, TextId::EmptyCell);
    } else {
        parts << ColourName(texts, colour) + u' ' + TextAt(texts, TextId::Ball);
        if (selected) parts << TextAt(texts, TextId::Selected);
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace rondelo
