// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowMover.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace rondelo {

WindowMover::WindowMover(QWidget& handle, QWidget& window, SystemMove systemMove)
    : QObject(&handle), window_(window), systemMove_(std::move(systemMove)) {
    if (!systemMove_) systemMove_ = [](QWindow& handle) { return handle.startSystemMove(); };
    handle.installEventFilter(this);
}

// The left button on the title moves the window, as a press on a title bar would; other buttons
// do nothing.
bool WindowMover::Label1MouseDown(const QMouseEvent& mouse) {
    if (mouse.button() != Qt::LeftButton) return false;
    QWindow* handle = window_.windowHandle();
    const bool systemMoves = handle && systemMove_(*handle);
    // Without a window manager to do it, the window follows the pointer by hand.
    dragging_ = !systemMoves;
    grabOffset_ = mouse.globalPosition().toPoint() - window_.pos();
    if (systemMoves) ReleaseTakenPress(mouse);
    return true;
}

// The window system keeps the pointer for the move and its release never reaches the game,
// which would go on sending every pointer event to the title as if the button were held: no
// hover, no tooltips until the next click. Once the press has been handled, the game lets go of
// it as a release would. Should the real release come first, this one finds no press and is
// dropped.
void WindowMover::ReleaseTakenPress(const QMouseEvent& press) {
    const QPointF inWindow = press.scenePosition();
    const QPointF global = press.globalPosition();
    QTimer::singleShot(0, this, [this, inWindow, global] {
        QWindow* handle = window_.windowHandle();
        if (!handle) return;
        QMouseEvent release(QEvent::MouseButtonRelease, inWindow, inWindow, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
    });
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
