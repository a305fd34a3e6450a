// SPDX-License-Identifier: GPL-3.0-or-later
// A row of the saved-game lists: a label that frames itself while it holds the keyboard, so the
// row Enter takes always shows, apart from the light of the row under the pointer.
#pragma once

#include <QLabel>
#include <QPainter>

#include "controls/FocusFrame.h"

namespace rondelo {

class SaveRowLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        PaintFocusFrame(painter, rect());
    }
    void focusInEvent(QFocusEvent* event) override {
        QLabel::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLabel::focusOutEvent(event);
        update();
    }
};

}  // namespace rondelo
