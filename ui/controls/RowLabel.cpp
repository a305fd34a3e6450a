// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowLabel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

#include "FocusFrame.h"

namespace rondelo {

namespace {

constexpr QColor MarkEdge(0, 0, 255);
constexpr QColor MarkFill(234, 234, 255);  // the name box's background

}  // namespace

// A margin as wide as the focus frame all round, so the frame never covers the text.
RowLabel::RowLabel(int rows, QWidget* parent) : QLabel(parent), rows_(rows) {
    setFocusPolicy(Qt::TabFocus);
    setMargin(FrameMargin());  // not the contents margins, which the frame of a QFrame resets
}

int RowLabel::FrameMargin() {
    return FocusFrameWidth + 1;
}

void RowLabel::SetCurrentRow(int row) {
    row = std::clamp(row, 0, rows_ - 1);
    if (row == row_) return;
    update(RowRect(row_));
    row_ = row;
    update(RowRect(row_));
    ReportFocusedRow();
}

void RowLabel::SetMarkedRow(int row) {
    if (row == marked_) return;
    if (marked_ >= 0) update(RowRect(marked_));
    marked_ = row;
    if (marked_ >= 0) update(RowRect(marked_));
}

// The line with the margin beside it, and the line spacing's gap above and below.
QRect RowLabel::RowRect(int row) const {
    const int margin = QLabel::margin();
    const QRect text = contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics(font());
    const QRect line(text.left(), text.top() + row * metrics.lineSpacing(), text.width(),
                     metrics.height());
    return line.adjusted(-margin, -1, margin, 1);
}

void RowLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            SetCurrentRow(row_ - 1);
            break;
        case Qt::Key_Down:
            SetCurrentRow(row_ + 1);
            break;
        case Qt::Key_Home:
            SetCurrentRow(0);
            break;
        case Qt::Key_End:
            SetCurrentRow(rows_ - 1);
            break;
        default:
            QLabel::keyPressEvent(event);
            return;
    }
}

// The mark's outline tells its row apart without its colour.
void RowLabel::paintEvent(QPaintEvent* event) {
    if (marked_ >= 0) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(MarkEdge, 1));
        painter.setBrush(MarkFill);
        painter.drawRoundedRect(QRectF(RowRect(marked_)).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    QLabel::paintEvent(event);
    if (!hasFocus() || !KeyboardInUse(*this)) return;
    QPainter painter(this);
    PaintFocusFrame(painter, RowRect(row_));
}

// Qt reports the label as focused once this returns; the row comes after it, so a reader ends
// on the row.
void RowLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update(RowRect(row_));
    QMetaObject::invokeMethod(this, &RowLabel::ReportFocusedRow, Qt::QueuedConnection);
}

void RowLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update(RowRect(row_));
}

void RowLabel::ReportFocusedRow() {
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* row = label ? label->focusChild() : nullptr;
    if (!row) return;
    QAccessibleEvent focused(row, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

}  // namespace rondelo
