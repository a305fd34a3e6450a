// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleLabel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocumentFragment>

#include "PanelTree.h"
#include "controls/ControlLinks.h"
#include "controls/LinkLabel.h"

namespace rondelo {

namespace {

QString Plain(const QLabel* label) {
    if (!label) return {};
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return label->text();
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

}  // namespace

AccessibleLabel::AccessibleLabel(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* AccessibleLabel::Label() const {
    return static_cast<QLabel*>(widget());
}

bool AccessibleLabel::IsScore() const {
    return LinksOf(*widget()).part == ControlPart::Score;
}

bool AccessibleLabel::IsLink() const {
    return qobject_cast<LinkLabel*>(widget()) != nullptr;
}

QAccessibleInterface* AccessibleLabel::parent() const {
    return TreeParent(widget());
}

// The score and the chosen language say what they are: "Score: 120", "Language: English".
QString AccessibleLabel::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return t == QAccessible::Value && IsScore() ? Label()->text() : QAccessibleWidget::text(t);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    const auto* caption = qobject_cast<const QLabel*>(LabelOf(widget()));
    if (caption) return Plain(caption) + QStringLiteral(": ") + Plain(Label());
    return Plain(Label());
}

QAccessible::Role AccessibleLabel::role() const {
    return IsLink() ? QAccessible::Link : QAccessible::StaticText;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLabel::relations(
    QAccessible::Relation match) const {
    return WithRelation(QAccessibleWidget::relations(match), match, LabelledBy(*widget()),
                        QAccessible::Labelled);
}

void* AccessibleLabel::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface && IsScore())
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A link is clicked; a label that takes the keyboard (a row of saved games) is picked by Space.
QStringList AccessibleLabel::actionNames() const {
    if (IsLink() || widget()->focusPolicy() != Qt::NoFocus)
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    return QAccessibleWidget::actionNames();
}

void AccessibleLabel::doAction(const QString& action) {
    auto* link = qobject_cast<LinkLabel*>(widget());
    if (link && action == pressAction()) {
        QMetaObject::invokeMethod(link, [link] {
            if (link->isVisible()) emit link->clicked();
        });
        return;
    }
    if (action == pressAction() && widget()->focusPolicy() != Qt::NoFocus) {
        // Posting is safe from the accessibility bus's thread; the row hears Space as from a key.
        QCoreApplication::postEvent(widget(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        return;
    }
    QAccessibleWidget::doAction(action);
}

QVariant AccessibleLabel::currentValue() const {
    return Label()->text().toInt();
}

}  // namespace rondelo
