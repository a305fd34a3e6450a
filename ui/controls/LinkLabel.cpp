// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkLabel.h"

#include <QMouseEvent>

namespace rondelo {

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

}  // namespace rondelo
