#include "BallSprites.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "BallImage.h"
#include "BoardPieces.h"
#include "PaintHelpers.h"
#include "Palette.h"

namespace rondelo {

namespace {

void DrawBall(QImage& sprite, const QRect& box, const QColor& colour) {
    QPainter painter(&sprite);
    painter.drawImage(box.topLeft(), RenderBallImage(box.width(), box.height(), colour));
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
    return kBoxes[frame - 1];
}

QImage BallSprite(int colour, int frame) {
    QImage sprite = SilverImage(41, 41);
    DrawBall(sprite, BallFrameBox(frame), BallColour(colour));
    return sprite;
}

QImage HalfStepSprite(int colour, bool vertical) {
    QImage sprite = GridLineSprite(vertical);
    DrawBall(sprite, BallFrameBox(2), BallColour(colour));
    return sprite;
}

QImage NoNextSprite() {
    QImage sprite = SilverImage(45, 45);
    DrawBall(sprite, QRect(4, 4, 37, 37), QColor(150, 150, 156));

    QFont font("Liberation Sans");
    font.setPixelSize(27);
    font.setBold(true);
    QPainterPath mark;
    mark.addText(0, 0, font, "?");
    const QRectF bounds = mark.boundingRect();
    mark.translate(22.5 - bounds.center().x(), 22.5 - bounds.center().y());

    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 70), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWhite);
    painter.drawPath(mark);
    return sprite;
}

}  // namespace rondelo
