// SPDX-License-Identifier: GPL-3.0-or-later
#include "BallSprites.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "BallImage.h"
#include "BallSymbols.h"
#include "BoardPieces.h"
#include "PaintHelpers.h"
#include "Palette.h"

namespace rondelo {

namespace {

// `symbol` is the colour whose shape goes on the ball, 0 for none.
void DrawBall(QImage& sprite, const QRect& box, const QColor& colour, int scale, int symbol = 0) {
    QPainter painter(&sprite);
    // Scaling the painter lets boxes be given in layout pixels; PaintBall maps the box back to
    // device pixels, so at scale 2 the box {2, 2, 37, 37} becomes a 74 x 74 ball at (4, 4).
    painter.scale(scale, scale);
    PaintBall(painter, box, colour);
    if (symbol != 0) PaintBallSymbol(painter, box, symbol);
}

}  // namespace

QRect BallFrameBox(int frame) {
    static const std::array<QRect, 5> kBoxes{{
        {13, 13, 15, 15},
        {9, 9, 23, 23},
        {2, 2, 37, 37},
        {2, 5, 37, 34},
        {2, 0, 37, 37},
    }};
    // frame must be 1..5. Frames 3 and 4 share the bottom row 39 (2 + 37 and 5 + 34), so 4 looks
    // squashed; frame 5 sits 2 rows higher than 3.
    return kBoxes[frame - 1];
}

QImage BallSprite(int colour, int frame, int scale, bool withSymbol) {
    QImage sprite = SilverImage(41 * scale, 41 * scale);
    DrawBall(sprite, BallFrameBox(frame), BallColour(colour), scale, withSymbol ? colour : 0);
    return sprite;
}

QImage HalfStepSprite(int colour, bool vertical, int scale, bool withSymbol) {
    // The medium frame-2 ball is drawn over the grid line, which shows beside it.
    QImage sprite = GridLineSprite(vertical, scale);
    DrawBall(sprite, BallFrameBox(2), BallColour(colour), scale, withSymbol ? colour : 0);
    return sprite;
}

QImage NoNextSprite(int scale) {
    QImage sprite = SilverImage(45 * scale, 45 * scale);
    DrawBall(sprite, QRect(4, 4, 37, 37), QColor(150, 150, 156), scale);

    QFont font("Liberation Sans");
    font.setPixelSize(27);
    font.setBold(true);
    QPainterPath mark;
    mark.addText(0, 0, font, "?");
    const QRectF bounds = mark.boundingRect();
    // Centres the mark's bounds on 22.5, 22.5, the middle of the 45-pixel sprite in layout units;
    // the painter's scale enlarges it afterwards.
    mark.translate(22.5 - bounds.center().x(), 22.5 - bounds.center().y());

    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(60, 60, 70), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel outline goes down first; the white fill then covers its inner half, leaving a
    // 1-pixel dark rim around the mark.
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWhite);
    painter.drawPath(mark);
    return sprite;
}

}  // namespace rondelo
