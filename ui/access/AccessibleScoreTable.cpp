// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleScoreTable.h"

#include <QWidget>

#include "GameView.h"
#include "HighScores.h"
#include "text/TextLookup.h"

namespace rondelo {

namespace {

constexpr int Rows = 10;

}  // namespace

AccessibleScoreTable::AccessibleScoreTable(QWidget* list) : AccessibleGrid(list, Rows, Columns) {}

QString AccessibleScoreTable::text(QAccessible::Text t) const {
    const GameView* view = ViewOf(widget());
    if (t == QAccessible::Name && view) return TextAt(view->Texts(), TextId::HighScoresCaption);
    return AccessibleGrid::text(t);
}

QString AccessibleScoreTable::columnDescription(int column) const {
    const GameView* view = ViewOf(widget());
    if (!view || column < 0 || column >= Columns) return {};
    return TextAt(view->Texts(), static_cast<int>(TextId::RankColumn) + column);
}

QString AccessibleScoreTable::CellText(int row, int column) const {
    const GameView* view = ViewOf(widget());
    if (!view) return {};
    const HighScoreRow& score = view->Scores().Rows[static_cast<size_t>(row)];
    switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            return QString::fromStdString(score.Name);
        default:
            return QString::fromStdString(score.Points);
    }
}

// The rows share the list's height; the points stand at its right.
QRect AccessibleScoreTable::CellRect(int row, int column) const {
    const QRect area = widget()->rect();
    const int height = area.height() / Rows;
    const int width = area.width() / Columns;
    return {column * width, row * height, width, height};
}

}  // namespace rondelo
