// SPDX-License-Identifier: GPL-3.0-or-later
// The next-colours preview as assistive tools see it: a list of the three colours to come, or
// one item "hidden" while the preview is off.
#pragma once

#include <QAccessibleWidget>
#include <array>

namespace rondelo {

class AccessiblePreview : public QAccessibleWidget {
public:
    static constexpr int Slots = 3;

    explicit AccessiblePreview(QWidget* preview);
    ~AccessiblePreview() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override { return {}; }

    QString ItemText(int index) const;  // the colour of slot `index`, or "hidden"

private:
    bool Shown() const;

    std::array<QAccessible::Id, Slots> items_{};
};

}  // namespace rondelo
