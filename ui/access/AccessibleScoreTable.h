// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score list as assistive tools see it: a table of ten rows of rank, name and points,
// read from the table the panel shows. The row the keyboard is on is focused; a screen reader
// reads it whole. The row of a score just entered is the selected one.
#pragma once

#include "AccessibleGrid.h"

namespace rondelo {

class RowLabel;

class AccessibleScoreTable : public AccessibleGrid {
public:
    static constexpr int Columns = 3;  // rank, name, points

    explicit AccessibleScoreTable(RowLabel* list);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* focusChild() const override;
    QString columnDescription(int column) const override;
    QString CellText(int row, int column) const override;
    QRect CellRect(int row, int column) const override;
    QAccessible::State CellState(int row, int column) const override;
    int selectedRowCount() const override;
    QList<int> selectedRows() const override;
    bool isRowSelected(int row) const override;

private:
    RowLabel* List() const;
};

}  // namespace rondelo
