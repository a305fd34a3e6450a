// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessiblePanel.h"

#include <QLabel>

#include "PanelTree.h"
#include "controls/ControlLinks.h"

namespace rondelo {

AccessiblePanel::AccessiblePanel(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Dialog) {}

QAccessibleInterface* AccessiblePanel::parent() const {
    return TreeParent(widget());
}

const QWidget* AccessiblePanel::ShownText() const {
    for (const QWidget* child : FrameChildren(widget())) {
        if (LinksOf(*child).part == ControlPart::FrameText && !child->isHidden()) return child;
    }
    return nullptr;
}

QString AccessiblePanel::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name: {
            const auto* caption = qobject_cast<const QLabel*>(LabelOf(widget()));
            return caption ? caption->text() : QString();
        }
        case QAccessible::Description: {
            const auto* body = qobject_cast<const QLabel*>(ShownText());
            return body ? body->text() : QString();
        }
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::Role AccessiblePanel::role() const {
    return ShownText() ? QAccessible::AlertMessage : QAccessible::Dialog;
}

// The board and the toolbar wait while a panel is open.
QAccessible::State AccessiblePanel::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = true;
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessiblePanel::relations(
    QAccessible::Relation match) const {
    return WithRelation(QAccessibleWidget::relations(match), match, LabelOf(widget()),
                        QAccessible::Label);
}

int AccessiblePanel::childCount() const {
    return static_cast<int>(FrameChildren(widget()).size());
}

QAccessibleInterface* AccessiblePanel::child(int index) const {
    const QList<QWidget*> children = FrameChildren(widget());
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
}

int AccessiblePanel::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    return static_cast<int>(
        FrameChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
}

}  // namespace rondelo
