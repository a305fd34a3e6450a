// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenTexts.h"

#include <QLocale>

#include "Game.h"
#include "text/TextLookup.h"

namespace rondelo {

QString CellPosition(int column, int row) {
    // The column is a letter counted from 'A' and the row a number counted from 1: (2, 4) gives
    // "C5".
    return QChar(u'A' + column) + QString::number(row + 1);
}

QString ColourName(const TextTable& texts, int colour) {
    // Codes 1 to 9 map in order onto the nine colour texts that start at FirstColourName; 0 and
    // any other code give "".
    if (colour < 1 || colour > 9) return {};
    return TextAt(texts, static_cast<int>(TextId::FirstColourName) + colour - 1);
}

QString BallName(const TextTable& texts, int colour) {
    const QString ball = TextAt(texts, TextId::Ball);
    const QString name = ColourName(texts, colour);
    // If the ball text holds "%s", the colour name is filled in there; otherwise the result is the
    // colour name, a space, then the ball text.
    return ball.contains(QStringLiteral("%s")) ? FillIn(ball, {name}) : name + u' ' + ball;
}

QString CellName(const TextTable& texts, int column, int row, int colour, bool selected) {
    QStringList parts{CellPosition(column, row)};
    // Colour 0 is an empty cell; "selected" is only ever added to a ball.
    if (colour == 0) {
        parts << TextAt(texts, TextId::EmptyCell);
    } else {
        parts << BallName(texts, colour);
        if (selected) parts << TextAt(texts, TextId::Selected);
    }
    return parts.join(QStringLiteral(", "));
}

QString LanguageCode(const TextTable& texts, const QString& language) {
    const QString code = TextAt(texts, TextId::LanguageCode);
    const QLocale::Language given =
        code.isEmpty() ? QLocale::AnyLanguage : QLocale(code).language();
    // A code that names a real language wins; otherwise the file name is compared, ignoring case,
    // with every language's English and native names, skipping C.
    if (given != QLocale::C && given != QLocale::AnyLanguage) return QLocale::languageToCode(given);
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        if (locale.language() == QLocale::C) continue;
        if (QLocale::languageToString(locale.language()).compare(language, Qt::CaseInsensitive) ==
                0 ||
            locale.nativeLanguageName().compare(language, Qt::CaseInsensitive) == 0)
            return QLocale::languageToCode(locale.language());
    }
    return {};
}

QString Readable(QString text) {
    text.removeIf([](QChar c) {
        // Drops Unicode format characters (category Cf) except the zero-width non-joiner and
        // joiner, which change how letters take shape.
        return c.category() == QChar::Other_Format && c != QChar(0x200C) && c != QChar(0x200D);
    });
    return text;
}

}  // namespace rondelo
