// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelTree.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "controls/ControlLinks.h"
#include "controls/ImageButton.h"
#include "panels/PanelWidgets.h"

namespace rondelo {

namespace {

// The controls of the small frame; every other panel control lies in the large frame.
constexpr const char* SmallFrameControls[] = {"okno2caption", "okno2tekst",  "NewScoreOK",
                                              "okno2ok",      "okno2anuluj", "NewScoreText"};

struct LabelRow {
    const char* control;
    const char* label;  // the text beside the control, its name
    const char* group;  // a label over several controls, which labels each of them; or null
};
constexpr LabelRow Labels[] = {
    {"Check1", "Opt1", nullptr},        {"Check2", "Opt2", nullptr},
    {"Check3", "Opt5", nullptr},        {"Ilek1", "kolor5", "Opt3"},
    {"ilek2", "kolor7", "Opt3"},        {"Ilek3", "kolor9", "Opt3"},
    {"optlang", "Opt4", nullptr},       {"Okno1", "oknocaption", nullptr},
    {"okno2", "okno2caption", nullptr},
};

bool Named(const QWidget* control, const char* name) {
    return control->objectName() == QLatin1String(name);
}

// Pictures that only decorate (the background, the About icon) are no part of the tree, nor is
// the column of points beside the high-score names: the names' table holds them.
bool LeftOut(const QWidget* control) {
    const auto* picture = qobject_cast<const ImageButton*>(control);
    if (picture && picture->kind() == ImageButton::Kind::Picture && !IsPanelFrame(control))
        return true;
    return LinksOf(*control).part == ControlPart::Decoration;
}

QWidget* Sibling(const QWidget* control, const char* name) {
    QWidget* parent = control->parentWidget();
    return parent ? parent->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QList<QWidget*> ChildWidgets(const QWidget* window) {
    QList<QWidget*> widgets;
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !LeftOut(widget)) widgets << widget;
    }
    return widgets;
}

const LabelRow* RowOf(const QWidget* control) {
    const auto found = std::ranges::find_if(
        Labels, [&](const LabelRow& row) { return Named(control, row.control); });
    return found == std::end(Labels) ? nullptr : found;
}

}  // namespace

bool IsPanelFrame(const QWidget* control) {
    return control && (Named(control, "Okno1") || Named(control, "okno2"));
}

QWidget* OwningFrame(const QWidget* control) {
    if (!control->property(PanelControlProperty).toBool() || IsPanelFrame(control)) return nullptr;
    if (IsPanelFrame(control->parentWidget())) return control->parentWidget();
    const bool small = std::ranges::any_of(SmallFrameControls,
                                           [&](const char* name) { return Named(control, name); });
    return Sibling(control, small ? "okno2" : "Okno1");
}

// The controls drawn over the frame, then those inside it.
QList<QWidget*> FrameChildren(const QWidget* frame) {
    QList<QWidget*> children;
    if (!frame->parentWidget()) return children;
    for (QWidget* widget : ChildWidgets(frame->parentWidget())) {
        if (OwningFrame(widget) == frame) children << widget;
    }
    return children + ChildWidgets(frame);
}

QList<QWidget*> WindowChildren(const QWidget* window) {
    QList<QWidget*> children;
    for (QWidget* widget : ChildWidgets(window)) {
        if (!OwningFrame(widget)) children << widget;
    }
    return children;
}

QAccessibleInterface* TreeParent(const QWidget* control) {
    QWidget* frame = OwningFrame(control);
    QWidget* parent = frame ? frame : control->parentWidget();
    return parent ? QAccessible::queryAccessibleInterface(parent) : nullptr;
}

QWidget* LabelOf(const QWidget* control) {
    const LabelRow* row = RowOf(control);
    return row ? Sibling(control, row->label) : nullptr;
}

QWidget* LabellingOf(const QWidget* control) {
    const LabelRow* row = RowOf(control);
    return row ? Sibling(control, row->group ? row->group : row->label) : nullptr;
}

QList<QWidget*> LabelledBy(const QWidget* label) {
    QList<QWidget*> controls;
    for (const LabelRow& row : Labels) {
        if (Named(label, row.label) || (row.group && Named(label, row.group)))
            controls << Sibling(label, row.control);
    }
    return controls;
}

Relations WithRelation(Relations relations, QAccessible::Relation match,
                       const QList<QWidget*>& related, QAccessible::Relation relation) {
    if (!(match & relation)) return relations;
    for (QWidget* widget : related) {
        if (widget) relations.append({QAccessible::queryAccessibleInterface(widget), relation});
    }
    return relations;
}

}  // namespace rondelo
