// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenTexts.h"

#include <QLocale>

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

QString LanguageCode(const TextTable& texts) {
    const QLocale::Language language = QLocale(TextAt(texts, TextId::LanguageCode)).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage) return {};
    return QLocale::languageToCode(language);
}

QString Readable(QString text) {
    text.removeIf([](QChar c) {
        return c.category() == QChar::Other_Format && c != QChar(0x200C) && c != QChar(0x200D);
    });
    return text;
}

// Only "%s" is a place for a value; a language file's other "%" signs stay as they are.
QString FillIn(const QString& pattern, const QStringList& values) {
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
