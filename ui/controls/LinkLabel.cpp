// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "FocusFrame.h"

namespace rondelo {

// Only Tab moves the keyboard here: a click opens the link and leaves the keyboard where it was.
LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* /*event*/) {
    pressed_ = true;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void LinkLabel::enterEvent(QEnterEvent* /*event*/) {
    emit entered();
}

void LinkLabel::leaveEvent(QEvent* /*event*/) {
    emit left();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool opens = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!opens || event->modifiers() & ~Qt::KeypadModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) emit clicked();
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus() || !KeyboardInUse(*this)) return;
    QPainter painter(this);
    PaintFocusFrame(painter, rect());
}

}  // namespace rondelo
