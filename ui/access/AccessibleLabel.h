// SPDX-License-Identifier: GPL-3.0-or-later
// A label of a panel, or the score, as assistive tools see it: text under its panel's dialog,
// linked to the control it names. A link and a row of saved games can be pressed. The score is
// text, not a value: a value would offer to be raised and lowered.
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace rondelo {

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QLabel* label);

    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    QLabel* Label() const;
    bool IsScore() const;
    bool IsLink() const;
};

}  // namespace rondelo
