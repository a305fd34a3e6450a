// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's own controls sit, in window pixels, and the window's size.
#pragma once

#include <QRect>
#include <QSize>
#include <array>

#include "WindowLayout.h"
#include "board/BoardPainter.h"

namespace rondelo::window_geometry {

inline constexpr QSize Window = kWindowSize;
inline constexpr QRect Image1{QPoint(0, 0), kWindowSize};
inline constexpr QRect Plansza{BoardPainter::Origin,
                               QSize(BoardPainter::BoardPixels, BoardPainter::BoardPixels)};
inline constexpr QRect Nastepne{37, 427, BoardPainter::PreviewWidth, CellPixels};

// A heading stands inside its engraved frame, clear of the frame's lines.
constexpr QRect HeadingIn(const QRectF& frame, int top) {
    constexpr int inset = 5;
    return QRect(int(frame.left()) + inset, top, int(frame.width()) - 2 * inset, 43);
}

// Label1 (the title) .. Label4 (the score).
inline constexpr std::array<QRect, 4> Labels{QRect{223, 13, 210, 49}, HeadingIn(kScoreFrame, 180),
                                             HeadingIn(kPreviewFrame, 359),
                                             QRect{27, 239, 157, 60}};

// The tab above the window's body that carries the title, down to the title's foot: what must
// stay on the screen for the window to be dragged.
inline constexpr QRect TitleTab{205, 0, 246, 62};

// The toolbar: left edges of Image2 .. Image12; the two window buttons stand apart on the right.
inline constexpr int ToolbarButtonSize = 48;
inline constexpr std::array<int, 11> ToolbarLeft{33,  83,  133, 183, 233, 283,
                                                 333, 383, 433, 527, 577};
inline constexpr int ToolbarTop = 70;

}  // namespace rondelo::window_geometry
