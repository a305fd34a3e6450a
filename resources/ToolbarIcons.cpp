// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolbarIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <array>
#include <functional>

#include "BallImage.h"
#include "PaintHelpers.h"
#include "Palette.h"

namespace rondelo {

namespace {

// The subpath is closed so the outline returns to the first point and the shape fills and outlines
// as one polygon.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath ThickLine(const QPainterPath& centre, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Turns a centre line into a filled outline of the given width, with round caps and joins.
    // Simplifying merges overlapping parts, such as where Close's two strokes cross, into one
    // shape that can then be filled or united with others.
    return stroker.createStroke(centre).simplified();
}

// A soft white sheen over the upper part of a shape.
void Gloss(QPainter& painter, const QPainterPath& area) {
    const QRectF bounds = area.boundingRect();
    // The fade runs over the area's own bounding box, from white at alpha 150 at its top edge to
    // fully clear at its bottom edge, so it fits a shape of any size.
    QLinearGradient sheen(bounds.topLeft(), bounds.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 150));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawPath(area);
}

// Paints a ball in the square of side `size` whose top-left corner is at (x, y).
void Ball(QPainter& painter, int x, int y, int size, const QColor& colour) {
    PaintBall(painter, QRect(x, y, size, size), colour);
}

void NewGame(QPainter& p) {
    // Three 16-pixel balls form a triangle: one centred at the top and two side by side below,
    // reaching from y 15 to y 31.
    Ball(p, 8, 1, 16, BallColour(4));
    Ball(p, 1, 15, 16, BallColour(2));
    Ball(p, 15, 15, 16, BallColour(3));
}

void Folder(QPainter& p) {
    // The folder is painted back to front: the back with its tab, then a white sheet, then the
    // slanted front flap over both.
    FillShape(
        p, Polygon({{2.5, 6.5}, {11.5, 6.5}, {14.5, 9.5}, {27.5, 9.5}, {27.5, 27.5}, {2.5, 27.5}}),
        QColor(214, 160, 52), QColor(168, 112, 20), QColor(110, 70, 10));
    FillShape(p, Polygon({{6.5, 11.5}, {24.5, 11.5}, {24.5, 22.5}, {6.5, 22.5}}), kWhite,
              QColor(220, 220, 220), QColor(140, 140, 140));
    FillShape(p, Polygon({{7.5, 15.5}, {31.0, 15.5}, {27.5, 27.5}, {2.5, 27.5}}),
              QColor(255, 226, 120), QColor(238, 176, 44), QColor(120, 78, 10));
}

void Floppy(QPainter& p) {
    const QPainterPath body =
        Polygon({{3.5, 3.5}, {25.5, 3.5}, {28.5, 6.5}, {28.5, 28.5}, {3.5, 28.5}});
    FillShape(p, body, QColor(70, 100, 200), QColor(28, 48, 128), QColor(16, 26, 70));
    // The shutter, the dark slot in it and the white label are painted over the body in that
    // order, so each one covers the one before.
    FillShape(p, RoundedPath(QRectF(8.5, 3.5, 15, 9), 1), QColor(236, 236, 240),
              QColor(160, 164, 172), QColor(70, 70, 80));
    FillShape(p, RoundedPath(QRectF(18.5, 5, 3, 6), 0.5), QColor(60, 60, 70), QColor(40, 40, 50),
              QColor(40, 40, 50));
    FillShape(p, RoundedPath(QRectF(7.5, 16.5, 17, 12), 1.5), kWhite, QColor(226, 226, 226),
              QColor(120, 120, 130));
    p.setPen(QPen(QColor(200, 40, 40), 1.2));
    p.drawLine(QPointF(10, 20), QPointF(22, 20));
    p.setPen(QPen(QColor(90, 110, 200), 1.0));
    p.drawLine(QPointF(10, 23.5), QPointF(22, 23.5));
    p.drawLine(QPointF(10, 26.5), QPointF(22, 26.5));
}

void Clipboard(QPainter& p) {
    FillShape(p, RoundedPath(QRectF(4.5, 4.5, 23, 26), 2.5), QColor(196, 132, 72),
              QColor(132, 80, 36), QColor(80, 44, 14));
    FillShape(p, RoundedPath(QRectF(7.5, 8.5, 17, 19.5), 0.5), kWhite, QColor(232, 232, 232),
              QColor(150, 150, 150));
    p.setPen(QPen(QColor(70, 90, 180), 1.2));
    // The first three lines run to x 22, and the last, at y 25, stops at x 17. The y < 25 test
    // picks each line's length.
    for (double y : {13.5, 17.5, 21.5, 25.0})
        p.drawLine(QPointF(10, y), QPointF(y < 25 ? 22 : 17, y));
    FillShape(p, RoundedPath(QRectF(10.5, 1.5, 11, 6), 2), QColor(240, 240, 244),
              QColor(150, 154, 162), QColor(60, 60, 70));
}

void Tools(QPainter& p) {
    // Each tool is drawn between its own save and restore, so both rotations turn about the centre
    // (16, 16) of an unrotated painter, and the two tools cross at 90 degrees.
    p.save();
    p.translate(16, 16);
    p.rotate(-45);
    const QPainterPath shaft = RoundedPath(QRectF(-13, -1.4, 16, 2.8), 1);
    FillShape(p, shaft, QColor(230, 230, 236), QColor(140, 140, 150), QColor(60, 60, 70), 0.8);
    // The handle starts at x 2, inside the shaft's end at x 3, so the two parts overlap with no
    // gap between them.
    const QPainterPath handle = RoundedPath(QRectF(2, -4, 13, 8), 3.5);
    FillShape(p, handle, QColor(250, 90, 70), QColor(170, 20, 20), QColor(90, 10, 10));
    p.setPen(QPen(QColor(120, 10, 10, 160), 0.8));
    for (double x : {6.0, 9.0, 12.0}) p.drawLine(QPointF(x, -2.5), QPointF(x, 2.5));
    p.restore();

    p.save();
    p.translate(16, 16);
    p.rotate(45);
    QPainterPath head;
    head.addEllipse(QPointF(-9, 0), 6.5, 6.5);
    QPainterPath jaw;
    jaw.addRect(QRectF(-17, -2.6, 9, 5.2));
    // The head circle spans x -15.5 to -2.5. Cutting away the jaw rectangle, x -17 to -8, opens
    // its left side, leaving the wrench's mouth.
    const QPainterPath wrench =
        head.united(RoundedPath(QRectF(-6, -2.8, 21, 5.6), 2.8)).subtracted(jaw).simplified();
    FillShape(p, wrench, QColor(238, 240, 246), QColor(128, 132, 144), QColor(50, 52, 62));
    p.restore();
}

void Stow(QPainter& p) {
    FillShape(p, Polygon({{3.5, 15.5}, {0.5, 11.5}, {9.5, 11.5}, {10.5, 15.5}}),
              QColor(236, 196, 134), QColor(206, 160, 96), QColor(110, 70, 30));
    FillShape(p, Polygon({{28.5, 15.5}, {31.5, 11.5}, {22.5, 11.5}, {21.5, 15.5}}),
              QColor(236, 196, 134), QColor(206, 160, 96), QColor(110, 70, 30));
    FillShape(p, RoundedPath(QRectF(3.5, 15.5, 25, 14), 1), QColor(220, 172, 104),
              QColor(172, 120, 58), QColor(100, 62, 24));
    p.setPen(QPen(QColor(120, 80, 36), 1));
    p.drawLine(QPointF(6, 20.5), QPointF(26, 20.5));
    // The arrow is painted after the box, so its tip at (16, 20.5) lies over the box's front.
    const QPainterPath arrow = Polygon({{12.5, 1.5},
                                        {19.5, 1.5},
                                        {19.5, 10.5},
                                        {25.0, 10.5},
                                        {16, 20.5},
                                        {7.0, 10.5},
                                        {12.5, 10.5}});
    FillShape(p, arrow, QColor(90, 200, 90), QColor(20, 120, 30), QColor(10, 70, 20));
}

void Undo(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(12, 12);
    hook.lineTo(18, 12);
    // The hook runs right, curves down and back, then returns left. Thickened to 5.5 and united
    // with the triangle pointing left at (2, 12), it forms one arrow outline.
    hook.cubicTo(29, 12, 29, 27, 18, 27);
    hook.lineTo(12, 27);
    const QPainterPath arrow =
        ThickLine(hook, 5.5).united(Polygon({{2, 12}, {13, 3}, {13, 21}})).simplified();
    FillShape(p, arrow, QColor(90, 160, 250), QColor(20, 64, 180), QColor(12, 30, 90), 1.1);
    // The sheen covers only the upper half of the arrowhead.
    Gloss(p, Polygon({{5, 12}, {12, 6.5}, {12, 10}, {18, 10}, {18, 12}, {5, 12}}));
}

void Letter(QPainter& p, const QColor& disc, const QString& text) {
    Ball(p, 1, 1, 30, disc);
    QFont font("Liberation Serif");
    font.setPixelSize(25);
    font.setBold(true);
    QPainterPath glyph;
    glyph.addText(0, 0, font, text);
    const QRectF bounds = glyph.boundingRect();
    // The text is laid out at the origin, then moved so that the centre of its bounding box lands
    // at (16, 16.5) on the 30-pixel disc, whatever the glyph's own metrics.
    glyph.translate(16 - bounds.center().x(), 16.5 - bounds.center().y());
    p.setPen(QPen(QColor(0, 0, 40, 150), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A dark outline, offset by (0.6, 0.8), is drawn first as a shadow. The white glyph is then
    // filled over it.
    p.drawPath(glyph.translated(0.6, 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(glyph);
}

void About(QPainter& p) {
    Letter(p, QColor(36, 96, 228), "i");
}

void Help(QPainter& p) {
    Letter(p, QColor(40, 166, 70), "?");
}

void Minimise(QPainter& p) {
    // The two chevrons are identical and 10 pixels apart. Each spans x 7 to 25 and dips 9 pixels
    // at x 16.
    for (double top : {5.0, 15.0}) {
        QPainterPath chevron;
        chevron.moveTo(7, top);
        chevron.lineTo(16, top + 9);
        chevron.lineTo(25, top);
        FillShape(p, ThickLine(chevron, 5), QColor(80, 130, 230), QColor(20, 50, 150),
                  QColor(10, 26, 80));
    }
}

void Close(QPainter& p) {
    QPainterPath cross;
    cross.moveTo(7, 7);
    cross.lineTo(25, 25);
    cross.moveTo(25, 7);
    cross.lineTo(7, 25);
    const QPainterPath shape = ThickLine(cross, 6.5);
    FillShape(p, shape, QColor(252, 96, 80), QColor(176, 14, 14), QColor(96, 0, 0), 1.1);
    p.save();
    // The clip limits the sheen to the top 14 rows of the cross. The restore removes the clip
    // again for whatever the caller paints next.
    p.setClipRect(QRectF(0, 0, 32, 14));
    Gloss(p, shape);
    p.restore();
}

}  // namespace

void DrawToolbarIcon(QPainter& painter, int number) {
    // The table is built once. `number` must be 1 to 11 and picks entry number - 1.
    static const std::array<std::function<void(QPainter&)>, 11> kIcons{
        NewGame, Folder, Floppy, Clipboard, Tools, Stow, Undo, About, Help, Minimise, Close};
    painter.save();
    // Save and restore keep the antialiasing, pens, brushes and transforms set by an icon from
    // reaching the caller's painter.
    painter.setRenderHint(QPainter::Antialiasing);
    kIcons[number - 1](painter);
    painter.restore();
}

}  // namespace rondelo
