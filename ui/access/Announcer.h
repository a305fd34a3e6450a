// SPDX-License-Identifier: GPL-3.0-or-later
// A notification under the window that carries what happened on the board to assistive tools:
// each message is shown anew, and screen readers speak a notification as it shows.
#pragma once

#include <QAccessibleInterface>

#include <QString>
#include "ChildlessInterface.h"

class QWidget;

namespace rondelo {

class Announcer : public ChildlessInterface {
public:
    explicit Announcer(QWidget* window) : window_(window) {}

    void Announce(const QString& message);
    const QString& Message() const { return message_; }

    bool isValid() const override { return window_ != nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QWidget* window_;
    QString message_;
    bool pending_ = false;  // a message was shown in the step under way
};

}  // namespace rondelo
