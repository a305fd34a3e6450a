// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleGrid.h"

#include <QWidget>

#include "GridCell.h"
#include "PanelTree.h"

namespace rondelo {

// cells_ holds one interface id per cell, row by row, where 0 means not made yet.
AccessibleGrid::AccessibleGrid(QWidget* widget, QAccessible::Role role, int rows, int columns)
    : QAccessibleWidget(widget, role),
      rows_(rows),
      columns_(columns),
      cells_(static_cast<size_t>(rows * columns), 0) {}

// Deletes only the cell interfaces that were actually made.
AccessibleGrid::~AccessibleGrid() {
    for (QAccessible::Id id : cells_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
}

// A cell copies only the table's invisible and disabled flags; subclasses add the rest.
QAccessible::State AccessibleGrid::CellState(int /*row*/, int /*column*/) const {
    QAccessible::State state;
    const QAccessible::State table = QAccessibleWidget::state();
    state.invisible = table.invisible;
    state.disabled = table.disabled;
    return state;
}

// Cells are made and registered on first request; const_cast lets this const lookup fill the
// cache. With 9 columns, row 2, column 3 is entry 21.
QAccessibleInterface* AccessibleGrid::Cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
    QAccessible::Id& id = cells_[static_cast<size_t>(row * columns_ + column)];
    if (id == 0) {
        auto* self = const_cast<AccessibleGrid*>(this);
        id = QAccessible::registerAccessibleInterface(new GridCell(*self, row, column));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessibleGrid::parent() const {
    return TreeParent(widget());
}

QAccessibleInterface* AccessibleGrid::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return Cell(index / columns_, index % columns_);
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface* child) const {
    // Rejects cells of any other grid.
    const auto* cell = dynamic_cast<const GridCell*>(child);
    if (!cell || cell->table() != this) return -1;
    return cell->rowIndex() * columns_ + cell->columnIndex();
}

QAccessibleInterface* AccessibleGrid::childAt(int x, int y) const {
    // Converts the global point to widget coordinates and checks each cell's rectangle in turn.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (CellRect(row, column).contains(local)) return Cell(row, column);
        }
    }
    return nullptr;
}

void* AccessibleGrid::interface_cast(QAccessible::InterfaceType type) {
    // Exposes the table interface, so tools can read rows and columns.
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

}  // namespace rondelo
