// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QWidget>

namespace rondelo {

// Screen readers read the message when they come to the event, after the step that sent it: a
// second message of the same step joins the first and is shown with it, once, rather than
// replacing it before anybody read it (the last move and the end of the game come so).
void Announcer::Announce(const QString& message) {
    const bool joining = pending_;
    message_ = joining ? message_ + QStringLiteral(". ") + message : message;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (joining) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        window_, [this] { pending_ = false; }, Qt::QueuedConnection);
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
