// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score list as assistive tools see it: a table of ten rows of rank, name and points,
// read from the table the panel shows.
#pragma once

#include "AccessibleGrid.h"

namespace rondelo {

class AccessibleScoreTable : public AccessibleGrid {
public:
    static constexpr int Columns = 3;  // rank, name, points

    explicit AccessibleScoreTable(QWidget* list);

    QString text(QAccessible::Text t) const override;
    QString columnDescription(int column) const override;
    QString CellText(int row, int column) const override;
    QRect CellRect(int row, int column) const override;
    // The row of a score just entered is the selected one.
    QAccessible::State CellState(int row, int column) const override;
    int selectedRowCount() const override { return MarkedRow() < 0 ? 0 : 1; }
    QList<int> selectedRows() const override;
    bool isRowSelected(int row) const override { return row >= 0 && row == MarkedRow(); }

private:
    int MarkedRow() const;
};

}  // namespace rondelo
