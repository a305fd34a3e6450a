// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameCharacterFilter.h"

namespace rondelo {

namespace {

// Refuses by Unicode category: every control character (tab, NUL, CR and LF among them) and the
// line and paragraph separators; all else passes.
bool IsRefused(QChar c) {
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

}  // namespace

QValidator::State NameCharacterFilter::validate(QString& input, int& cursor) const {
    QString kept;
    kept.reserve(input.size());
    int keptCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (IsRefused(input[i])) continue;
        kept += input[i];
        // The cursor keeps its place among kept characters: "a\nb" with cursor 2 becomes "ab" with
        // cursor 1.
        if (i < cursor) ++keptCursor;
    }
    input = kept;
    cursor = keptCursor;
    return Acceptable;
}

}  // namespace rondelo
