// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that shows where the keyboard is, on a picture button or a board cell. It shows only
// once the player has used a key: mouse play looks exactly as it always did.
#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace rondelo {

// Orange stands out against the silver, the blue labels and every ball colour's rim.
inline constexpr QColor FocusFrameColour(255, 96, 0);
inline constexpr int FocusFrameWidth = 2;

// The window remembers whether the keyboard is in use the way Qt's styles read it.
inline bool KeyboardInUse(const QWidget& widget) {
    return widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// A frame along the inside of `area`, so it covers a cell's bevel and never its ball.
inline void PaintFocusFrame(QPainter& painter, const QRect& area) {
    const int w = FocusFrameWidth;
    for (const QRect& side : {QRect(area.left(), area.top(), area.width(), w),
                              QRect(area.left(), area.bottom() - w + 1, area.width(), w),
                              QRect(area.left(), area.top(), w, area.height()),
                              QRect(area.right() - w + 1, area.top(), w, area.height())}) {
        painter.fillRect(side, FocusFrameColour);
    }
}

}  // namespace rondelo
