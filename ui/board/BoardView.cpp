// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <algorithm>

#include "Game.h"
#include "controls/FocusFrame.h"

namespace rondelo {

namespace {

QRect CellArea(QPoint cell) {
    return {cell.x() * CellPixels, cell.y() * CellPixels, CellPixels, CellPixels};
}

bool IsPress(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The middle cell is the nearest on average to wherever the first ball lies.
BoardView::BoardView(QWidget* parent, std::shared_ptr<const QImage> picture)
    : PictureView(parent, std::move(picture)), cell_(BoardSize / 2, BoardSize / 2) {
    setFocusPolicy(Qt::TabFocus);  // a click never moves the keyboard
}

bool BoardView::HandleKey(int key) {
    if (IsPress(key)) {
        const QPoint centre = CellArea(cell_).center();
        emit pressed(centre, Qt::LeftButton);
        return true;
    }
    QPoint step;
    switch (key) {
        case Qt::Key_Left:
            step = {-1, 0};
            break;
        case Qt::Key_Right:
            step = {1, 0};
            break;
        case Qt::Key_Up:
            step = {0, -1};
            break;
        case Qt::Key_Down:
            step = {0, 1};
            break;
        default:
            return false;
    }
    MoveKeyboardCell({std::clamp(cell_.x() + step.x(), 0, BoardSize - 1),
                      std::clamp(cell_.y() + step.y(), 0, BoardSize - 1)});
    return true;
}

void BoardView::PressCell(QPoint cell) {
    if (!isEnabled() || !isVisible() || cell.x() < 0 || cell.x() >= BoardSize || cell.y() < 0 ||
        cell.y() >= BoardSize)
        return;
    MoveKeyboardCell(cell);
    HandleKey(Qt::Key_Space);
}

void BoardView::MoveKeyboardCell(QPoint cell) {
    const bool moved = cell != cell_;
    cell_ = cell;
    RefreshFocusFrame();
    if (moved) ReportFocusedCell();
}

void BoardView::ReportFocusedCell() {
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cell = board ? board->child(cell_.y() * BoardSize + cell_.x()) : nullptr;
    if (!cell) return;
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Only the cell the frame leaves and the cell it reaches are painted again.
void BoardView::RefreshFocusFrame() {
    const bool shown = hasFocus() && isEnabled() && KeyboardInUse(*this);
    const QRect frame = shown ? CellArea(cell_) : QRect();
    if (frame == frame_) return;
    update(frame_);
    frame_ = frame;
    update(frame_);
}

void BoardView::paintEvent(QPaintEvent* event) {
    PictureView::paintEvent(event);
    if (frame_.isNull()) return;
    QPainter painter(this);  // Qt clips it to the exposed region
    PaintFocusFrame(painter, frame_);
}

// The keyboard goes on from where the mouse played.
void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (rect().contains(at)) MoveKeyboardCell({at.x() / CellPixels, at.y() / CellPixels});
    RefreshFocusFrame();
    PictureView::mousePressEvent(event);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    // Held arrows glide; a held Space must not pick and send over and over.
    if (IsPress(event->key()) && event->isAutoRepeat()) return;
    if (!HandleKey(event->key())) PictureView::keyPressEvent(event);
}

// Qt reports the board as focused once this returns; the cell comes after it, so a reader
// ends on the cell.
void BoardView::focusInEvent(QFocusEvent*) {
    RefreshFocusFrame();
    QMetaObject::invokeMethod(this, &BoardView::ReportFocusedCell, Qt::QueuedConnection);
}

void BoardView::focusOutEvent(QFocusEvent*) {
    RefreshFocusFrame();
}

void BoardView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) RefreshFocusFrame();
    PictureView::changeEvent(event);
}

}  // namespace rondelo
