// SPDX-License-Identifier: GPL-3.0-or-later
// The board as assistive tools see it: a drawn surface of 9 x 9 cells in rows and columns, each
// named by its position and what lies there. The keyboard cell is the focused cell, and pressing a
// cell is Space on it.
#pragma once

#include "AccessibleGrid.h"

namespace rondelo {

class BoardView;
class GameView;

class AccessibleBoard : public AccessibleGrid {
public:
    explicit AccessibleBoard(BoardView* board);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* focusChild() const override;

    QString CellText(int row, int column) const override;
    QRect CellRect(int row, int column) const override;
    QAccessible::State CellState(int row, int column) const override;
    QStringList CellActions(int row, int column) const override;
    void CellAction(int row, int column, const QString& action) override;

private:
    BoardView* Board() const;
    const GameView* View() const;
};

}  // namespace rondelo
