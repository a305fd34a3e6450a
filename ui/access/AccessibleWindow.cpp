// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWindow.h"

#include <QWidget>

#include "Announcer.h"
#include "BusLocale.h"
#include "GameSpeaker.h"
#include "GameView.h"
#include "PanelTree.h"
#include "SpokenTexts.h"

namespace rondelo {

// The speaker watches the game only once an assistive tool has looked at the window; by then
// Qt is on the bus, and the game's language goes there with it.
AccessibleWindow::AccessibleWindow(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window),
      announcer_(QAccessible::registerAccessibleInterface(new Announcer(window))) {
    // The speaker and the locale are made only for a game view, and only once: a direct
    // GameSpeaker child shows they already exist, so a second interface for the same window adds
    // nothing.
    auto* view = dynamic_cast<GameView*>(window);
    if (!view || window->findChild<GameSpeaker*>(QString(), Qt::FindDirectChildrenOnly)) return;
    new GameSpeaker(*view, *window);
    // The window is the locale's owner, and the lambda reads the game's language anew at each
    // question.
    new BusLocale(window, [view] {
        return LanguageCode(view->Texts(), QString::fromStdString(view->Game().Language));
    });
}

AccessibleWindow::~AccessibleWindow() {
    // Deletes the notification that the constructor registered.
    QAccessible::deleteAccessibleInterface(announcer_);
}

Announcer& AccessibleWindow::Notification() const {
    return *static_cast<Announcer*>(QAccessible::accessibleInterface(announcer_));
}

int AccessibleWindow::childCount() const {
    // The notification always comes last, after the window's controls, hence the extra one.
    return static_cast<int>(WindowChildren(widget()).size()) + 1;
}

QAccessibleInterface* AccessibleWindow::child(int index) const {
    const QList<QWidget*> children = WindowChildren(widget());
    // The index equal to the number of controls is the notification: with four controls, 0 to 3
    // are the controls and 4 is the notification.
    if (index == children.size()) return QAccessible::accessibleInterface(announcer_);
    if (index < 0 || index > children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    const QList<QWidget*> children = WindowChildren(widget());
    if (child == QAccessible::accessibleInterface(announcer_))
        return static_cast<int>(children.size());
    // Anything that is not the notification gets its widget's place among the controls, or -1 when
    // it has no such widget.
    return static_cast<int>(children.indexOf(qobject_cast<QWidget*>(child->object())));
}

}  // namespace rondelo
