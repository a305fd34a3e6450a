// SPDX-License-Identifier: GPL-3.0-or-later
// A notification under the window that carries what happened on the board to assistive tools:
// each message is shown anew, and screen readers speak a notification as it shows.
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QWidget;

namespace rondelo {

class Announcer : public QAccessibleInterface {
public:
    explicit Announcer(QWidget* window) : window_(window) {}

    void Announce(const QString& message);
    const QString& Message() const { return message_; }

    bool isValid() const override { return window_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QWidget* window_;
    QString message_;
};

}  // namespace rondelo
