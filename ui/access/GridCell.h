// SPDX-License-Identifier: GPL-3.0-or-later
// One cell of an AccessibleGrid; everything it says comes from the grid.
#pragma once

#include <QAccessibleInterface>

#include "ChildlessInterface.h"

namespace rondelo {

class AccessibleGrid;

// A cell with no children that answers both as a table cell and as an action target; its text,
// state, rect and actions all come from the grid by row and column.
class GridCell : public ChildlessInterface,
                 public QAccessibleTableCellInterface,
                 public QAccessibleActionInterface {
public:
    // The grid is held by reference and must outlive the cell; the row and column are fixed for
    // the cell's whole life.
    GridCell(AccessibleGrid& grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    // The grid has no header cells, so neither list ever has anything in it.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    // Every cell covers exactly one row and one column.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    // No key bindings are given for any action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AccessibleGrid& grid_;
    int row_;
    int column_;
};

}  // namespace rondelo
