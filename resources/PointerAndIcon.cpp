// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerAndIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "BallImage.h"
#include "PaintHelpers.h"
#include "Palette.h"

namespace rondelo {

QImage PointerArrow(int scale) {
    // Premultiplied ARGB filled with transparent, so everything outside the arrow and its shadow
    // has alpha 0.
    QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF({{0, 0}, {0, 17}, {4.2, 13}, {7.2, 19.8}, {10, 18.6}, {7.1, 12}, {12.5, 12}}));
    arrow.closeSubpath();
    // The centre of the tip's pixel, so the round join of the outline just fills that pixel.
    arrow.translate(4.5, 2.5);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    // Three copies at alpha 34 each, shifted further down and right, stack up into a soft shadow
    // that is darkest where all three overlap.
    for (double offset : {1.5, 2.2, 2.9}) {
        painter.setBrush(QColor(0, 0, 0, 34));
        painter.drawPath(arrow.translated(offset, offset));
    }
    FillShape(painter, arrow, kWhite, QColor(214, 220, 232), kBlack);
    return image;
}

QImage ApplicationIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // For size 48: ball 28, margin 1, last 19. The top ball sits at (10, 1), the others at (1, 19)
    // and (19, 19), so the lower right one ends at pixel 47. For size 16 the ball is lround(9.28)
    // = 9 and the margin stays at least 1.
    const int ball = static_cast<int>(std::lround(size * 0.58));
    const int margin = std::max(1, size / 32);
    const int last = size - ball - margin;
    QPainter painter(&image);
    painter.drawImage((size - ball) / 2, margin, RenderBallImage(ball, ball, BallColour(4)));
    painter.drawImage(margin, last, RenderBallImage(ball, ball, BallColour(2)));
    painter.drawImage(last, last, RenderBallImage(ball, ball, BallColour(3)));
    return image;
}

}  // namespace rondelo
