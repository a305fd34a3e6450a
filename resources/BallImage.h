#pragma once

#include <QColor>
#include <QImage>

namespace rondelo {

// The base colour of a ball of colour code 1..9.
QColor BallColour(int colour);

// A glossy shaded ellipsoid that exactly fills a width x height box, lit from the top left, as a
// premultiplied image whose alpha is the antialiased coverage. Draw it with QPainter at a whole
// pixel position so its extent stays inside that box.
QImage RenderBallImage(int width, int height, const QColor& base);

}  // namespace rondelo
