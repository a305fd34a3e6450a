// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleLabel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocumentFragment>

#include "AccessiblePanel.h"
#include "PanelTree.h"
#include "SpokenTexts.h"
#include "controls/ControlLinks.h"
#include "controls/LinkLabel.h"

namespace rondelo {

namespace {

QString Plain(const QLabel* label) {
    if (!label) return {};
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return Readable(label->text());
    return Readable(QTextDocumentFragment::fromHtml(label->text()).toPlainText());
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

// A row of saved games is an item of their list.
QAccessibleInterface* AccessibleLabel::parent() const {
    QAccessibleInterface* parent = TreeParent(widget());
    auto* panel = dynamic_cast<AccessiblePanel*>(parent);
    if (panel && LinksOf(*widget()).part == ControlPart::SavedGame) return panel->SavedGames();
    return parent;
}

// The score and the chosen language say what they are: "Score: 120", "Language: English".
// A saved game's tooltip starts with its whole name, which is the row's name already.
QString AccessibleLabel::text(QAccessible::Text t) const {
    if (t == QAccessible::Description && LinksOf(*widget()).part == ControlPart::SavedGame)
        return widget()->toolTip().section(u'\n', 1).replace(u'\n', QStringLiteral(". "));
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    const auto* caption = qobject_cast<const QLabel*>(LabelOf(widget()));
    if (caption) return Plain(caption) + QStringLiteral(": ") + Plain(Label());
    return Plain(Label());
}

QAccessible::Role AccessibleLabel::role() const {
    if (IsLink()) return QAccessible::Link;
    return LinksOf(*widget()).part == ControlPart::SavedGame ? QAccessible::ListItem
                                                             : QAccessible::StaticText;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLabel::relations(
    QAccessible::Relation match) const {
    // The edit boxes lie in their frames, so they are their labels' buddies, not siblings.
    return WithRelation(QAccessibleWidget::relations(match), match,
                        LabelledControls(widget()) << Label()->buddy(), QAccessible::Labelled);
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

}  // namespace rondelo
