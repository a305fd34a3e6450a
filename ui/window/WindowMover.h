// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the frameless window when its title is dragged with the left button.
#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace rondelo {

class WindowMover : public QObject {
    Q_OBJECT
public:
    // Watches `handle` and moves `window`.
    WindowMover(QWidget& handle, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Label1MouseDown(const QMouseEvent& mouse);

    QWidget& window_;
    bool dragging_ = false;
    QPoint grabOffset_;  // from the window's corner to the pointer
};

}  // namespace rondelo
