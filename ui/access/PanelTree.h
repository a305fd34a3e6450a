// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's flat list of controls becomes a tree for assistive tools: every panel control
// under the frame it is drawn in (a dialog), everything else under the window. The edit boxes
// lie inside their frames, since their interfaces are Qt's own, which name the widget's parent.
#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>

class QAccessibleInterface;
class QWidget;

namespace rondelo {

// Okno1 or okno2, the pictures the panels are drawn in.
bool IsPanelFrame(const QWidget* control);
// The frame picture (Okno1 or okno2) a panel control belongs to; null for the frames themselves
// and for every control that stays under the window.
QWidget* OwningFrame(const QWidget* control);
// The controls under a frame, in the order the window made them.
QList<QWidget*> FrameChildren(const QWidget* frame);
// The controls under the window, in the order it made them; the background picture and other
// windows are left out.
QList<QWidget*> WindowChildren(const QWidget* window);
// The interface a control reports as its parent: its frame's, or the window's.
QAccessibleInterface* TreeParent(const QWidget* control);
// The label beside a box or choice, which names it; a frame's caption.
QWidget* LabelOf(const QWidget* control);
// The label a control is labelled by: the label over its group, as screen readers take a choice's
// label to be its group's, or else the label beside it.
QWidget* LabellingOf(const QWidget* control);
// The controls a label labels (the reverse of LabellingOf), and the one a label beside a control
// names: boxes, choices, a frame.
QList<QWidget*> LabelledControls(const QWidget* label);

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;
// Qt's own relations of a control, with each of `related` added as `relation` when the match
// asks for it.
Relations WithRelation(Relations relations, QAccessible::Relation match,
                       const QList<QWidget*>& related, QAccessible::Relation relation);

}  // namespace rondelo
