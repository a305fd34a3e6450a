// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

class QPainter;

namespace rondelo {

// Paints the shape that stands for colour 1..9 (ring, plus, triangle, bar, diamond, cross, two
// bars, star, dot) over the ball that fills `box`, white with a dark outline, sized with the
// ball, so that the colours are told apart by shape alone.
void PaintBallSymbol(QPainter& painter, const QRectF& box, int colour);

}  // namespace rondelo
