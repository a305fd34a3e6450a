// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelTree.h"

#include <QAccessible>
#include <QWidget>

#include "controls/ControlLinks.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace {

// Pictures that only decorate (the background, the About icon) are no part of the tree, nor is
// what is drawn as part of another control (the column of points beside the high-score names).
bool LeftOut(const QWidget* control) {
    // A picture-kind image button is left out unless it is a panel frame, because frames stay in
    // the tree to hold their panel's controls.
    const auto* picture = qobject_cast<const ImageButton*>(control);
    if (picture && picture->kind() == ImageButton::Kind::Picture && !IsPanelFrame(control))
        return true;
    // Every other control is left out only when it is marked as decoration.
    return LinksOf(*control).part == ControlPart::Decoration;
}

QList<QWidget*> ChildWidgets(const QWidget* window) {
    QList<QWidget*> widgets;
    // children() keeps the order of creation; non-widgets, separate windows and left-out controls
    // are skipped.
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !LeftOut(widget)) widgets << widget;
    }
    return widgets;
}

}  // namespace

bool IsPanelFrame(const QWidget* control) {
    return LinksOf(*control).part == ControlPart::PanelFrame;
}

QWidget* OwningFrame(const QWidget* control) {
    return LinksOf(*control).frame;
}

// The controls drawn over the frame, then those inside it.
QList<QWidget*> FrameChildren(const QWidget* frame) {
    QList<QWidget*> children;
    // A frame without a parent widget gets an empty list, which leaves out even its own child
    // widgets.
    if (!frame->parentWidget()) return children;
    // Siblings that name this frame as their owner come first, followed by the frame's real child
    // widgets.
    for (QWidget* widget : ChildWidgets(frame->parentWidget())) {
        if (OwningFrame(widget) == frame) children << widget;
    }
    return children + ChildWidgets(frame);
}

QList<QWidget*> WindowChildren(const QWidget* window) {
    QList<QWidget*> children;
    for (QWidget* widget : ChildWidgets(window)) {
        // A control that has an owning frame is listed under that frame instead, so each control
        // appears only once in the tree.
        if (!OwningFrame(widget)) children << widget;
    }
    return children;
}

QAccessibleInterface* TreeParent(const QWidget* control) {
    QWidget* frame = OwningFrame(control);
    // The owning frame takes priority over the widget parent; with neither, the result is null.
    QWidget* parent = frame ? frame : control->parentWidget();
    return parent ? QAccessible::queryAccessibleInterface(parent) : nullptr;
}

QWidget* LabelOf(const QWidget* control) {
    return LinksOf(*control).label;
}

QWidget* LabellingOf(const QWidget* control) {
    const ControlLinks links = LinksOf(*control);
    // The group's label is preferred over the label beside the control.
    return links.group ? links.group : links.label;
}

QList<QWidget*> LabelledControls(const QWidget* label) {
    QList<QWidget*> controls;
    if (!label->parentWidget()) return controls;
    // Only siblings under the label's own parent are searched; a sibling that names the label as
    // both label and group is still listed once.
    for (QWidget* sibling :
         label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const ControlLinks links = LinksOf(*sibling);
        if (links.label == label || links.group == label) controls << sibling;
    }
    return controls;
}

Relations WithRelation(Relations relations, QAccessible::Relation match,
                       const QList<QWidget*>& related, QAccessible::Relation relation) {
    // `match` is a set of flags; if it does not include `relation`, the relations come back
    // unchanged. Null widgets are skipped.
    if (!(match & relation)) return relations;
    for (QWidget* widget : related) {
        if (widget) relations.append({QAccessible::queryAccessibleInterface(widget), relation});
    }
    return relations;
}

}  // namespace rondelo
