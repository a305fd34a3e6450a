// SPDX-License-Identifier: GPL-3.0-or-later
// A picture button as assistive tools see it: a push button, a check box or a radio button,
// named by its hint or the label beside it, whose action is exactly a left click.
#pragma once

#include <QAccessibleWidget>

namespace rondelo {

class ImageButton;

class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(ImageButton* button);

    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    ImageButton* Button() const;
};

}  // namespace rondelo
