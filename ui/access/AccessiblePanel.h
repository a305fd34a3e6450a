// SPDX-License-Identifier: GPL-3.0-or-later
// A panel's frame picture as assistive tools see it: a dialog named by its caption that holds
// the panel's controls; a question or a note in the small frame is an alert whose text is its
// description.
#pragma once

#include <QAccessibleWidget>

namespace rondelo {

class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(QWidget* frame);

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
};

}  // namespace rondelo
