// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleScoreTable.h"

#include "HighScores.h"
#include "panels/PanelWidgets.h"
#include "window/Unit1.h"

namespace rondelo {

namespace {

constexpr int Rows = 10;

TForm1* FormOf(const QWidget* widget) {
    return qobject_cast<TForm1*>(widget->window());
}

}  // namespace

AccessibleScoreTable::AccessibleScoreTable(QWidget* list) : AccessibleGrid(list, Rows, Columns) {}

QString AccessibleScoreTable::text(QAccessible::Text t) const {
    const TForm1* form = FormOf(widget());
    if (t == QAccessible::Name && form) return TextAt(form->Texts(), TextId::HighScoresCaption);
    return AccessibleGrid::text(t);
}

QString AccessibleScoreTable::columnDescription(int column) const {
    const TForm1* form = FormOf(widget());
    if (!form || column < 0 || column >= Columns) return {};
    return TextAt(form->Texts(), static_cast<int>(TextId::RankColumn) + column);
}

QString AccessibleScoreTable::CellText(int row, int column) const {
    TForm1* form = FormOf(widget());
    if (!form) return {};
    const HighScoreRow& score = form->Files().Scores().Rows[static_cast<size_t>(row)];
    switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            return QString::fromStdString(score.Name);
        default:
            return QString::fromStdString(score.Points);
    }
}

int AccessibleScoreTable::MarkedRow() const {
    const QVariant row = widget()->property(MarkedRowProperty);
    return row.isValid() ? row.toInt() : -1;
}

QList<int> AccessibleScoreTable::selectedRows() const {
    return MarkedRow() < 0 ? QList<int>() : QList<int>{MarkedRow()};
}

QAccessible::State AccessibleScoreTable::CellState(int row, int column) const {
    QAccessible::State state = AccessibleGrid::CellState(row, column);
    state.selected = isRowSelected(row);
    return state;
}

// The rows share the list's height; the points stand at its right.
QRect AccessibleScoreTable::CellRect(int row, int column) const {
    const QRect area = widget()->rect();
    const int height = area.height() / Rows;
    const int width = area.width() / Columns;
    return {column * width, row * height, width, height};
}

}  // namespace rondelo
