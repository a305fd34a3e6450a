// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleScoreTable.h"

#include <QWidget>

#include "GameView.h"
#include "HighScores.h"
#include "controls/RowLabel.h"
#include "text/TextLookup.h"

namespace rondelo {

// The row count is taken once, from the list as it is when this is built, and there are always
// three columns.
AccessibleScoreTable::AccessibleScoreTable(RowLabel* list)
    : AccessibleGrid(list, QAccessible::Table, list->RowCount(), Columns) {}

RowLabel* AccessibleScoreTable::List() const {
    return static_cast<RowLabel*>(widget());
}

QString AccessibleScoreTable::text(QAccessible::Text t) const {
    const GameView* view = ViewOf(widget());
    // With a game view the name is the high-scores caption; otherwise the grid's own text is used.
    if (t == QAccessible::Name && view) return TextAt(view->Texts(), TextId::HighScoresCaption);
    return AccessibleGrid::text(t);
}

// A row is focused by its first cell.
QAccessibleInterface* AccessibleScoreTable::focusChild() const {
    // While the list has focus, the focused child is column 0 of the current row; otherwise there
    // is none.
    return List()->hasFocus() ? Cell(List()->CurrentRow(), 0) : nullptr;
}

QString AccessibleScoreTable::columnDescription(int column) const {
    const GameView* view = ViewOf(widget());
    if (!view || column < 0 || column >= Columns) return {};
    // Column descriptions are consecutive text ids starting at RankColumn, so column 2 reads
    // RankColumn + 2. A column out of range gets empty text.
    return TextAt(view->Texts(), static_cast<int>(TextId::RankColumn) + column);
}

QString AccessibleScoreTable::CellText(int row, int column) const {
    const GameView* view = ViewOf(widget());
    if (!view) return {};
    const HighScoreRow& score = view->Scores().Rows[static_cast<size_t>(row)];
    switch (column) {
        case 0:
            // The rank is counted from 1: row 0 reads "1".
            return QString::number(row + 1);
        case 1:
            return QString::fromStdString(score.Name);
        default:
            // Any column other than 0 and 1 reads the points.
            return QString::fromStdString(score.Points);
    }
}

// The points stand at the right of their row.
QRect AccessibleScoreTable::CellRect(int row, int column) const {
    // The row's rect is cut into three equal widths. A row 300 wide gives 100 each, so the points
    // begin 200 from its left edge.
    const QRect line = List()->RowRect(row);
    const int width = line.width() / Columns;
    return {line.left() + column * width, line.top(), width, line.height()};
}

QAccessible::State AccessibleScoreTable::CellState(int row, int column) const {
    QAccessible::State state = AccessibleGrid::CellState(row, column);
    // Every cell can take focus, but only the one that focusChild reports is marked focused.
    state.focusable = true;
    state.focused = List()->hasFocus() && row == List()->CurrentRow() && column == 0;
    state.selected = isRowSelected(row);
    return state;
}

int AccessibleScoreTable::selectedRowCount() const {
    // A negative marked row means no row is selected, so at most one row ever is.
    return List()->MarkedRow() < 0 ? 0 : 1;
}

QList<int> AccessibleScoreTable::selectedRows() const {
    return List()->MarkedRow() < 0 ? QList<int>() : QList<int>{List()->MarkedRow()};
}

bool AccessibleScoreTable::isRowSelected(int row) const {
    // The row >= 0 check keeps a negative row from matching the negative marked row that means
    // none.
    return row >= 0 && row == List()->MarkedRow();
}

}  // namespace rondelo
