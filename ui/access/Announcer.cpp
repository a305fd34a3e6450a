// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QWidget>

namespace rondelo {

void Announcer::Announce(const QString& message) {
    message_ = message;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QWindow* Announcer::window() const {
    return window_->windowHandle();
}

QAccessibleInterface* Announcer::parent() const {
    return QAccessible::queryAccessibleInterface(window_);
}

QString Announcer::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? message_ : QString();
}

QAccessible::State Announcer::state() const {
    QAccessible::State state;
    state.invisible = message_.isEmpty();
    return state;
}

}  // namespace rondelo
