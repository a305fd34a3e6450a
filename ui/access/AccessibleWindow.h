// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window as assistive tools see it: a frame titled with the program's name holding
// the controls outside the panels, the panels' frames as dialogs, and the notification that tells
// what happened on the board.
#pragma once

#include <QAccessibleWidget>

namespace rondelo {

class Announcer;

class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window);
    ~AccessibleWindow() override;

    Announcer& Notification() const;

    QAccessible::Role role() const override { return QAccessible::Window; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QAccessible::Id announcer_;
};

}  // namespace rondelo
