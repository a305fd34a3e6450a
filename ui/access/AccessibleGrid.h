// SPDX-License-Identifier: GPL-3.0-or-later
// A control drawn as a grid (the board, the high-score list) shown to assistive tools as cells
// with a table's rows and columns. The cells exist only for them: each is made the first time it
// is asked for and reads its text from the game every time.
#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace rondelo {

class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // `role` is what the grid is: a table whose rows are records, or a surface of cells.
    AccessibleGrid(QWidget* widget, QAccessible::Role role, int rows, int columns);
    ~AccessibleGrid() override;

    // What each cell is; rows and columns counted from 0.
    virtual QString CellText(int row, int column) const = 0;
    virtual QRect CellRect(int row, int column) const = 0;  // in the control's pixels
    virtual QAccessible::State CellState(int row, int column) const;
    virtual QStringList CellActions(int /*row*/, int /*column*/) const { return {}; }
    virtual void CellAction(int /*row*/, int /*column*/, const QString& /*action*/) {}

    QAccessibleInterface* Cell(int row, int column) const;

    QAccessibleInterface* parent() const override;
    int childCount() const override { return rows_ * columns_; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The table: no header cells, and only the game selects.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(row, column); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return columns_; }
    int rowCount() const override { return rows_; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    int rows_;
    int columns_;
    mutable std::vector<QAccessible::Id> cells_;  // 0 until the cell is asked for
};

}  // namespace rondelo
