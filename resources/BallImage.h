// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

namespace rondelo {

// The base colour of a ball of colour code 1..9.
QColor BallColour(int colour);

// A glossy shaded ellipsoid that exactly fills a width x height box, lit from the top left, as a
// premultiplied image whose alpha is the antialiased coverage. Draw it with QPainter at a whole
// pixel position so its extent stays inside that box.
QImage RenderBallImage(int width, int height, const QColor& base);

// Draws a ball into `box`, given in the painter's coordinates, rendered at the size the box has
// on the painter's device: a picture drawn at 2x gets a ball as sharp as one drawn at 1x.
void PaintBall(QPainter& painter, const QRect& box, const QColor& base);

}  // namespace rondelo
