// SPDX-License-Identifier: GPL-3.0-or-later
// A label of a panel, or the score, as assistive tools see it: text under its panel's dialog,
// linked to the control it names. The score also carries its number as a value; a link and a
// row of saved games can be pressed.
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace rondelo {

class AccessibleLabel : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleLabel(QLabel* label);

    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // The score's value.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return {}; }

private:
    QLabel* Label() const;
    bool IsScore() const;
    bool IsLink() const;
};

}  // namespace rondelo
