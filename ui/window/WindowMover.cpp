// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowMover.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace rondelo {

WindowMover::WindowMover(QWidget& handle, QWidget& window) : QObject(&handle), window_(window) {
    handle.installEventFilter(this);
}

// The left button on the title moves the window, as a press on a title bar would; other buttons
// do nothing.
bool WindowMover::Label1MouseDown(const QMouseEvent& mouse) {
    if (mouse.button() != Qt::LeftButton) return false;
    QWindow* handle = window_.windowHandle();
    // Without a window manager to do it, the window follows the pointer by hand.
    dragging_ = !handle || !handle->startSystemMove();
    grabOffset_ = mouse.globalPosition().toPoint() - window_.pos();
    return true;
}

bool WindowMover::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return Label1MouseDown(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!dragging_ || !(mouse->buttons() & Qt::LeftButton)) return false;
            window_.move(mouse->globalPosition().toPoint() - grabOffset_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) dragging_ = false;
            return false;
        default:
            return false;
    }
}

}  // namespace rondelo
