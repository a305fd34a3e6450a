// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleBoard.h"

#include "GameView.h"
#include "SpokenTexts.h"
#include "board/BoardView.h"
#include "text/TextLookup.h"

namespace rondelo {

// A surface of cells, not a table: screen readers read a table's whole row at every step from one
// row to the next, as if each row were one record, where a board has 81 squares of their own.
AccessibleBoard::AccessibleBoard(BoardView* board)
    : AccessibleGrid(board, QAccessible::Canvas, BoardSize, BoardSize) {}

BoardView* AccessibleBoard::Board() const {
    return static_cast<BoardView*>(widget());
}

const GameView* AccessibleBoard::View() const {
    return ViewOf(widget());
}

QString AccessibleBoard::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && View()) return TextAt(View()->Texts(), TextId::BoardName);
    return AccessibleGrid::text(t);
}

QAccessibleInterface* AccessibleBoard::focusChild() const {
    if (!Board()->hasFocus()) return nullptr;
    const QPoint cell = Board()->KeyboardCell();
    return Cell(cell.y(), cell.x());
}

QString AccessibleBoard::CellText(int row, int column) const {
    const GameView* view = View();
    if (!view) return {};
    const TBallCell selected = view->Selection();
    return CellName(view->Texts(), column, row, view->Game().Board[column][row],
                    selected.X == column && selected.Y == row);
}

QRect AccessibleBoard::CellRect(int row, int column) const {
    return {column * CellPixels, row * CellPixels, CellPixels, CellPixels};
}

QAccessible::State AccessibleBoard::CellState(int row, int column) const {
    QAccessible::State state = AccessibleGrid::CellState(row, column);
    state.focusable = true;
    state.focused = Board()->hasFocus() && Board()->KeyboardCell() == QPoint(column, row);
    state.selectable = true;
    if (const GameView* view = View()) {
        const TBallCell selected = view->Selection();
        state.selected = selected.X == column && selected.Y == row;
    }
    return state;
}

QStringList AccessibleBoard::CellActions(int, int) const {
    return {QAccessibleActionInterface::pressAction(),
            QAccessibleActionInterface::setFocusAction()};
}

// Actions may arrive on the accessibility bus's own thread; the board acts on its own.
void AccessibleBoard::CellAction(int row, int column, const QString& action) {
    BoardView* board = Board();
    const QPoint cell(column, row);
    if (action == QAccessibleActionInterface::pressAction()) {
        QMetaObject::invokeMethod(board, [board, cell] { board->PressCell(cell); });
        return;
    }
    QMetaObject::invokeMethod(board, [board, cell] {
        if (!board->isEnabled()) return;
        board->setFocus(Qt::OtherFocusReason);
        board->MoveKeyboardCell(cell);
    });
}

}  // namespace rondelo
