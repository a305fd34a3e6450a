// SPDX-License-Identifier: GPL-3.0-or-later
// A panel's frame picture as assistive tools see it: a dialog named by its caption that holds
// the panel's controls; a question or a note in the small frame is an alert whose text is its
// description. The rows of saved games lie in a list of their own.
#pragma once

#include <QAccessibleWidget>

namespace rondelo {

class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(QWidget* frame);
    ~AccessiblePanel() override;
    AccessiblePanel(const AccessiblePanel&) = delete;
    AccessiblePanel& operator=(const AccessiblePanel&) = delete;

    // The list the rows of saved games drawn in this frame are items of.
    QAccessibleInterface* SavedGames() const;

    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override { return {}; }

private:
    // The small frame's body text, while a question or a note shows it.
    const QWidget* ShownText() const;
    // The frame's controls, the rows of saved games gathered into their list where the first
    // of them stands.
    QList<QAccessibleInterface*> Children() const;

    mutable QAccessible::Id savedGames_ = 0;  // 0 until the list is asked for
};

}  // namespace rondelo
