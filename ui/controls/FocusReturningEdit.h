// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit that hands the keyboard focus back to its window when it hides. Hiding alone
// leaves the focus with a hidden edit whenever no other control takes it: keys typed later would
// land in it unseen and its cursor would go on blinking.
#pragma once

#include <QLineEdit>

namespace rondelo {

class FocusReturningEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void hideEvent(QHideEvent* event) override;
};

}  // namespace rondelo
