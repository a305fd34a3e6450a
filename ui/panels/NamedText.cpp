// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamedText.h"

#include <QFontMetrics>
#include <QLabel>

#include "text/TextLookup.h"

namespace rondelo {

namespace {

const QString Place = QStringLiteral("%s");

bool Breaks(QChar c) {
    return c == u' ' || c == u'\n';
}

// The characters that stay on the name's line: those around "%s" up to the nearest blanks or
// line breaks.
QString Neighbours(const QString& pattern, qsizetype at) {
    qsizetype start = at;
    while (start > 0 && !Breaks(pattern[start - 1])) --start;
    qsizetype end = at + Place.size();
    while (end < pattern.size() && !Breaks(pattern[end])) ++end;
    return pattern.mid(start, at - start) + pattern.mid(at + Place.size(), end - at - Place.size());
}

// Whether `text` wraps inside the label without a line wider than it.
bool Fits(const QString& text, const QLabel& label, const QFontMetrics& metrics) {
    const QRect room = label.contentsRect();
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 0),
                                              Qt::AlignCenter | Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

}  // namespace

QString FillInName(const QString& pattern, const QString& name, const QLabel& label) {
    const QString text = pattern.contains(Place) ? pattern : pattern + u'\n' + Place;
    const QFontMetrics metrics(label.font());
    const QString whole = FillIn(text, {name});
    if (Fits(whole, label, metrics)) return whole;
    const int room = label.contentsRect().width() -
                     metrics.horizontalAdvance(Neighbours(text, text.indexOf(Place))) -
                     metrics.horizontalAdvance(u' ');  // the line breaker's own slack
    return FillIn(text, {metrics.elidedText(name, Qt::ElideMiddle, room)});
}

}  // namespace rondelo
