// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleButton.h"

#include <QLabel>

#include "PanelTree.h"
#include "SpokenTexts.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace {

using Kind = ImageButton::Kind;

// A missing label, or one that is not a QLabel, gives an empty name.
QString LabelText(const QWidget* label) {
    const auto* text = qobject_cast<const QLabel*>(label);
    return text ? Readable(text->text()) : QString();
}

}  // namespace

AccessibleButton::AccessibleButton(ImageButton* button)
    : QAccessibleWidget(button, QAccessible::PushButton) {}

ImageButton* AccessibleButton::Button() const {
    return static_cast<ImageButton*>(widget());
}

QAccessibleInterface* AccessibleButton::parent() const {
    return TreeParent(widget());
}

// The hint was both name and description once, and screen readers said it twice.
QString AccessibleButton::text(QAccessible::Text t) const {
    // The name is the explicit accessible name, or else the text of the label beside the button;
    // the description is only the accessible description.
    switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
            return LabelText(LabelOf(widget()));
        case QAccessible::Description:
            return widget()->accessibleDescription();
        case QAccessible::Accelerator:
            return Button()->shortcutText();
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::Role AccessibleButton::role() const {
    // Button falls through to the push button role after the switch.
    switch (Button()->kind()) {
        case Kind::Box:
            return QAccessible::CheckBox;
        case Kind::Choice:
            return QAccessible::RadioButton;
        case Kind::Picture:
            return QAccessible::Graphic;
        case Kind::Button:
            break;
    }
    return QAccessible::PushButton;
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const Kind kind = Button()->kind();
    // Only check boxes and radio buttons report a checked state.
    if (kind == Kind::Box || kind == Kind::Choice) {
        state.checkable = true;
        state.checked = Button()->isChecked();
    }
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleButton::relations(
    QAccessible::Relation match) const {
    // Adds the labelling widget under the Label relation to the base relations.
    return WithRelation(QAccessibleWidget::relations(match), match, {LabellingOf(widget())},
                        QAccessible::Label);
}

QStringList AccessibleButton::actionNames() const {
    QStringList names;
    // A picture offers no actions at all, not even the base ones.
    switch (Button()->kind()) {
        case Kind::Box:
            names << toggleAction();
            break;
        case Kind::Button:
        case Kind::Choice:
            names << pressAction();
            break;
        case Kind::Picture:
            return {};
    }
    return names + QAccessibleWidget::actionNames();
}

// The same path as a left click, so sounds, pictures and handlers are those of the mouse. Actions
// may arrive on the accessibility bus's own thread; the button acts on its own.
void AccessibleButton::doAction(const QString& action) {
    ImageButton* button = Button();
    // Any other action, and every action on a picture, goes to the base class.
    if (button->kind() != Kind::Picture && (action == pressAction() || action == toggleAction()))
        QMetaObject::invokeMethod(button, [button] { button->press(); });
    else
        QAccessibleWidget::doAction(action);
}

QStringList AccessibleButton::keyBindingsForAction(const QString& action) const {
    // Both press and toggle are reported as the space key.
    if (action == pressAction() || action == toggleAction()) return {QStringLiteral("space")};
    return QAccessibleWidget::keyBindingsForAction(action);
}

}  // namespace rondelo
