// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessiblePanel.h"

#include <QLabel>

#include "PanelTree.h"
#include "SavedGamesList.h"
#include "SpokenTexts.h"
#include "controls/ControlLinks.h"

namespace rondelo {

// The role set here is only the starting one: role() below picks Dialog or AlertMessage on every
// call from whether a body text is showing.
AccessiblePanel::AccessiblePanel(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Dialog) {}

// A zero id means the saved-games list was never asked for, so there is nothing registered to
// delete.
AccessiblePanel::~AccessiblePanel() {
    if (savedGames_ != 0) QAccessible::deleteAccessibleInterface(savedGames_);
}

// The list is made on the first request, and its registered id is kept, so every later call
// returns the same interface by looking up that id.
QAccessibleInterface* AccessiblePanel::SavedGames() const {
    if (savedGames_ == 0)
        savedGames_ = QAccessible::registerAccessibleInterface(new SavedGamesList(widget()));
    return QAccessible::accessibleInterface(savedGames_);
}

// Every call walks the frame's children again, so the result follows the controls as they are now.
// Each saved-game row maps to the one list, and the contains check keeps only its first entry:
// controls [caption, row, row, button] give [caption, list, button].
QList<QAccessibleInterface*> AccessiblePanel::Children() const {
    QList<QAccessibleInterface*> children;
    for (QWidget* control : FrameChildren(widget())) {
        QAccessibleInterface* child = LinksOf(*control).part == ControlPart::SavedGame
                                          ? SavedGames()
                                          : QAccessible::queryAccessibleInterface(control);
        if (!children.contains(child)) children << child;
    }
    return children;
}

// Uses the same tree lookup as the labels, so a panel and its controls agree on where they sit.
QAccessibleInterface* AccessiblePanel::parent() const {
    return TreeParent(widget());
}

// Returns the first body text that is not hidden, or null when the frame shows none.
const QWidget* AccessiblePanel::ShownText() const {
    for (const QWidget* child : FrameChildren(widget())) {
        if (LinksOf(*child).part == ControlPart::FrameText && !child->isHidden()) return child;
    }
    return nullptr;
}

QString AccessiblePanel::text(QAccessible::Text t) const {
    switch (t) {
        // The name comes from the caption label linked to the frame, and is empty when no label is
        // linked.
        case QAccessible::Name: {
            const auto* caption = qobject_cast<const QLabel*>(LabelOf(widget()));
            return caption ? Readable(caption->text()) : QString();
        }
        // The shown body text wins; without one, the widget's own accessible description is used.
        case QAccessible::Description: {
            const auto* body = qobject_cast<const QLabel*>(ShownText());
            return Readable(body ? body->text() : widget()->accessibleDescription());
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
    // Points at the caption as the frame's label, the same widget that text() reads the name from.
    return WithRelation(QAccessibleWidget::relations(match), match, {LabelOf(widget())},
                        QAccessible::Label);
}

// childCount, child and indexOfChild each rebuild Children, so their counts and positions come
// from one and the same walk.
int AccessiblePanel::childCount() const {
    return static_cast<int>(Children().size());
}

QAccessibleInterface* AccessiblePanel::child(int index) const {
    // value() gives null for an index outside the list instead of failing.
    return Children().value(index);
}

int AccessiblePanel::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    // indexOf gives -1 for an interface that is not a child.
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

}  // namespace rondelo
