// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the frameless window when its title is dragged with the left button.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QMouseEvent;
class QWidget;
class QWindow;

namespace rondelo {

class WindowMover : public QObject {
    Q_OBJECT
public:
    // Asks the window system to move the window; false when nothing took the move over.
    using SystemMove = std::function<bool(QWindow&)>;

    // Watches `handle` and moves `window`; `systemMove` is QWindow::startSystemMove unless given.
    WindowMover(QWidget& handle, QWidget& window, SystemMove systemMove = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Label1MouseDown(const QMouseEvent& mouse);
    void ReleaseTakenPress(const QMouseEvent& press);

    QWidget& window_;
    SystemMove systemMove_;
    bool dragging_ = false;
    QPoint grabOffset_;  // from the window's corner to the pointer
};

}  // namespace rondelo
