// SPDX-License-Identifier: GPL-3.0-or-later
// An interface of our own with no widget behind it and nothing inside it: a board cell, the
// notification that carries announcements. Assistive tools may not change its text.
#pragma once

#include <QAccessibleInterface>

namespace rondelo {

class ChildlessInterface : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

}  // namespace rondelo
