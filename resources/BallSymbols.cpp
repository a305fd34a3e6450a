// SPDX-License-Identifier: GPL-3.0-or-later
#include "BallSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "Palette.h"

namespace rondelo {

namespace {

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // Closing the subpath makes the pen stroke the edge from the last point back to the first.
    path.closeSubpath();
    return path;
}

QPainterPath Plus() {
    QPainterPath path;
    path.addRect(-1, -0.28, 2, 0.56);
    path.addRect(-0.28, -1, 0.56, 2);
    // One outline around both arms, none across the middle.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

QPainterPath Star() {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between outer radius 1.12 and inner 0.47, every 36 degrees from
        // straight up; the 0.08 lowers the star's centre.
        const double radius = i % 2 == 0 ? 1.12 : 0.47;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points << QPointF(radius * std::cos(angle), radius * std::sin(angle) + 0.08);
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// The shape of colour 1..9 in a square from -1 to 1 around the ball's centre.
QPainterPath SymbolShape(int colour) {
    QPainterPath path;
    switch (colour) {
        case 1:  // ring
            path.addEllipse(QPointF(0, 0), 0.95, 0.95);
            // With the path's default odd-even fill, the inner disc stays unfilled, leaving a ring
            // 0.45 wide that the pen outlines on both edges.
            path.addEllipse(QPointF(0, 0), 0.5, 0.5);
            return path;
        case 2:  // plus
            return Plus();
        case 3:  // triangle
            return Polygon({{0, -1.05}, {1.0, 0.8}, {-1.0, 0.8}});
        case 4:  // bar
            path.addRect(-1.05, -0.32, 2.1, 0.64);
            return path;
        case 5:  // diamond
            return Polygon({{0, -1.1}, {0.85, 0}, {0, 1.1}, {-0.85, 0}});
        case 6:  // cross
            // The cross is the plus turned 45 degrees about the centre.
            return QTransform().rotate(45).map(Plus());
        case 7:  // two bars
            path.addRect(-0.8, -1, 0.56, 2);
            path.addRect(0.24, -1, 0.56, 2);
            return path;
        case 8:  // star
            return Star();
        case 9:  // dot, small beside the star's body
            path.addEllipse(QPointF(0, 0), 0.4, 0.4);
            return path;
    }
    // A colour outside 1..9 falls through to an empty path, so nothing is painted.
    return path;
}

}  // namespace

void PaintBallSymbol(QPainter& painter, const QRectF& box, int colour) {
    const QColor kInk(40, 36, 40);
    // Maps the -1..1 square onto the box's centre at 0.26 of its size per unit: on a 37-wide box a
    // shape spans about 19 pixels, 52% of the ball.
    const QTransform place = QTransform::fromTranslate(box.center().x(), box.center().y())
                                 .scale(box.width() * 0.26, box.height() * 0.26);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen grows with the box: 0.065 x 37 is about 2.4 in the painter's units, doubled again
    // when the painter itself is scaled 2x.
    painter.setPen(QPen(kInk, box.width() * 0.065, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(kWhite);
    painter.drawPath(place.map(SymbolShape(colour)));
    painter.restore();
}

}  // namespace rondelo
