// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridCell.h"

#include <QWidget>

#include "AccessibleGrid.h"

namespace rondelo {

// A cell stays valid exactly as long as its grid does.
bool GridCell::isValid() const {
    return grid_.isValid();
}

QWindow* GridCell::window() const {
    return grid_.window();
}

QAccessibleInterface* GridCell::parent() const {
    return &grid_;
}

QString GridCell::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? grid_.CellText(row_, column_) : QString();
}

QRect GridCell::rect() const {
    // CellRect is in the grid widget's own coordinates; only the top-left corner is mapped to the
    // screen, because rect() must be global, and the size is kept.
    const QRect local = grid_.CellRect(row_, column_);
    const QWidget* widget = static_cast<const QWidget*>(grid_.object());
    return {widget->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State GridCell::state() const {
    return grid_.CellState(row_, column_);
}

// Only the table-cell and action interfaces are offered; any other type gives null.
void* GridCell::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

// Selection is read from the state the grid gives this cell.
bool GridCell::isSelected() const {
    return state().selected;
}

QAccessibleInterface* GridCell::table() const {
    return &grid_;
}

QStringList GridCell::actionNames() const {
    return grid_.CellActions(row_, column_);
}

void GridCell::doAction(const QString& action) {
    // Any action the cell does not currently list is ignored, so the grid only receives names it
    // offered.
    if (actionNames().contains(action)) grid_.CellAction(row_, column_, action);
}

}  // namespace rondelo
