// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <functional>

#include "PaintHelpers.h"
#include "Palette.h"
#include "ToolbarIcons.h"

namespace rondelo {

namespace {

// Lighter when the pointer is over a button, darker while it is pressed.
QColor Tone(const QColor& colour, ButtonState look) {
    // QColor::lighter and darker scale the colour's HSV value by the factor over 100: a value of
    // 200 becomes 236 when the pointer is over the button and about 179 while it is pressed.
    switch (look) {
        case ButtonState::Over:
            return colour.lighter(118);
        case ButtonState::Pressed:
            return colour.darker(112);
        case ButtonState::Normal:
            break;
    }
    // Normal breaks out of the switch and keeps the colour as given, as does any value that no
    // case names.
    return colour;
}

// A pale halo behind an icon under the pointer; it fades out to silver well inside the edges.
void Glow(QPainter& painter, const QPointF& centre, double radius) {
    // The stops fade from alpha 170 at the centre, through 80 at 60% of the radius, to fully
    // transparent at the rim, so the halo has no visible edge on the silver.
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0.0, QColor(255, 255, 230, 170));
    halo.setColorAt(0.6, QColor(255, 255, 220, 80));
    halo.setColorAt(1.0, QColor(255, 255, 224, 0));
    // With no pen the halo gets no outline ring; the halo stays as the painter's brush afterwards.
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius, radius);
}

// The raised or pressed body of a 48 x 48 button: the 45-wide rectangle starts at 1.5, so the
// outline's centre runs along half-pixel positions.
void ButtonBody(QPainter& painter, ButtonState look) {
    const QPainterPath body = RoundedPath(QRectF(1.5, 1.5, 45, 45), 7);
    const bool pressed = look == ButtonState::Pressed;
    // Pressed reverses the shading, with the top (168) darker than the bottom (204), while a
    // raised button runs from 232 down to 180; Tone only tints the raised colours.
    const QColor top = pressed ? QColor(168, 168, 172) : Tone(QColor(232, 232, 236), look);
    const QColor bottom = pressed ? QColor(204, 204, 208) : Tone(QColor(180, 180, 186), look);
    FillShape(painter, body, top, bottom, QColor(88, 88, 96));

    // The inner rim: light along the top of a raised button, a shadow inside a pressed one.
    QLinearGradient rim(0, 2, 0, 46);
    // The rim's stops reverse with the body: a raised button is white at the top fading to grey, a
    // pressed one dark at the top fading to a faint white.
    rim.setColorAt(0, pressed ? QColor(60, 60, 70, 170) : QColor(255, 255, 255, 230));
    rim.setColorAt(1, pressed ? QColor(255, 255, 255, 90) : QColor(90, 90, 100, 150));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), 1.2));
    // Inset by 1.3 with a radius one smaller than the body's, so the 1.2-wide rim stays inside the
    // outer outline and follows its curve.
    painter.drawPath(RoundedPath(QRectF(2.8, 2.8, 42.4, 42.4), 6));
    // The glow goes over the rim but before the caller's icon, so the icon stays on top of it.
    if (look == ButtonState::Over) Glow(painter, QPointF(24, 24), 19);
}

// A silver picture of `size` x `size` at `scale` and an antialiasing painter on it that draws in
// the picture's scale-1 coordinates.
class ScaledCanvas {
public:
    // image_ is declared before painter_, so it is built first, and begin() needs it to exist;
    // after scale(), all drawing uses scale-1 coordinates, so at scale 2 a 48 canvas is 96 pixels
    // wide.
    ScaledCanvas(int size, int scale) : image_(SilverImage(size * scale, size * scale)) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.scale(scale, scale);
    }
    QPainter& painter() { return painter_; }
    // Ends the painter before handing out the picture, so everything drawn so far is in it.
    QImage finish() {
        painter_.end();
        return image_;
    }

private:
    QImage image_;
    QPainter painter_;
};

// An icon drawn at 48 x 48 on silver, shifted one pixel right and down while pressed.
QImage IconButton(ButtonState look, int scale,
                  const std::function<void(QPainter&, ButtonState)>& icon) {
    // No button body here: the icon sits straight on silver, with a wider glow of radius 23. The
    // glow comes before the translate, so only the icon moves one unit when pressed, which is two
    // pixels at scale 2.
    ScaledCanvas canvas(48, scale);
    QPainter& painter = canvas.painter();
    if (look == ButtonState::Over) Glow(painter, QPointF(24, 24), 23);
    if (look == ButtonState::Pressed) painter.translate(1, 1);
    icon(painter, look);
    return canvas.finish();
}

// A tick mark through three points, as a filled outline with round ends and corner.
QPainterPath TickShape(QPointF start, QPointF corner, QPointF end, qreal width) {
    // The stroke of a polyline can come out as overlapping pieces; simplified() merges them into
    // one outline, so the outline pen traces only the outer edge.
    QPainterPath tick;
    tick.moveTo(start);
    tick.lineTo(corner);
    tick.lineTo(end);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(tick).simplified();
}

void TickIcon(QPainter& painter, ButtonState look) {
    // A translucent copy of the shape, moved 1.2 right and 1.6 down with a transparent outline, is
    // the drop shadow; the tick itself is drawn over it.
    const QPainterPath shape = TickShape({10, 25}, {19, 34}, {37, 12}, 7.5);
    FillShape(painter, shape.translated(1.2, 1.6), QColor(0, 0, 0, 50), QColor(0, 0, 0, 70),
              Qt::transparent);
    FillShape(painter, shape, Tone(QColor(120, 228, 96), look), Tone(QColor(18, 128, 30), look),
              QColor(8, 70, 16), 1.2);
}

void NoEntryIcon(QPainter& painter, ButtonState look) {
    QPainterPath disc;
    disc.addEllipse(QPointF(24, 24), 17, 17);
    FillShape(painter, disc.translated(1.2, 1.6), QColor(0, 0, 0, 50), QColor(0, 0, 0, 70),
              Qt::transparent);
    // The gradient's centre sits up and left of the disc's centre (24, 24), giving a highlight
    // there; points farther than 24 from it keep the dark end colour.
    QRadialGradient red(QPointF(19, 16), 24);
    red.setColorAt(0, Tone(QColor(255, 110, 96), look));
    red.setColorAt(1, Tone(QColor(168, 14, 14), look));
    painter.setPen(QPen(QColor(96, 4, 4), 1.2));
    painter.setBrush(red);
    painter.drawPath(disc);
    // The bar runs from 12.5 to 35.5 across and from 20.5 to 27.5 down, so it is centred on the
    // disc at (24, 24).
    FillShape(painter, RoundedPath(QRectF(12.5, 20.5, 23, 7), 2), kWhite, QColor(226, 226, 226),
              QColor(110, 20, 20), 0.8);
}

// A waste bin: a tapering body with three ribs under a lid with a handle.
void BinIcon(QPainter& painter, ButtonState look) {
    QPainterPath bin;
    // The top is 20 wide (14 to 34) and the bottom 15 wide (16.5 to 31.5): each side slants in 2.5
    // over a height of 22.
    bin.addPolygon(QPolygonF({{14, 17}, {34, 17}, {31.5, 39}, {16.5, 39}}));
    bin.closeSubpath();
    QPainterPath lid = RoundedPath(QRectF(11, 11.5, 26, 4.5), 1.5);
    lid.addPath(RoundedPath(QRectF(19.5, 8, 9, 4.5), 1.5));
    // Merges the lid and its handle into one outline, so no line is drawn where they overlap.
    lid = lid.simplified();
    // Both shadows are drawn before either face, so no shadow lands on the bin or the lid.
    for (const QPainterPath* shape : {&bin, &lid}) {
        FillShape(painter, shape->translated(1.2, 1.6), QColor(0, 0, 0, 50), QColor(0, 0, 0, 70),
                  Qt::transparent);
    }
    const QColor outline(28, 40, 70);
    FillShape(painter, bin, Tone(QColor(150, 176, 226), look), Tone(QColor(52, 78, 140), look),
              outline, 1.2);
    FillShape(painter, lid, Tone(QColor(170, 194, 236), look), Tone(QColor(70, 96, 160), look),
              outline, 1.2);
    painter.setPen(QPen(QColor(24, 36, 66, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const double x : {19.5, 24.0, 28.5}) {
        // For x = 19.5 the spread is -0.54, so the rib ends at 20.04; 24 stays upright; 28.5 ends
        // at 27.96. The outer ribs lean inward like the sides.
        const double spread = (x - 24.0) * 0.12;  // the ribs follow the taper
        painter.drawLine(QPointF(x, 21), QPointF(x - spread, 35));
    }
}

}  // namespace

// The icon's origin moves to (8, 8), and to (9, 9) when pressed, so the icon sinks with the body.
// `number` goes to DrawToolbarIcon unchecked.
QImage ToolbarButton(int number, ButtonState look, int scale) {
    ScaledCanvas canvas(48, scale);
    QPainter& painter = canvas.painter();
    ButtonBody(painter, look);
    const int shift = look == ButtonState::Pressed ? 1 : 0;
    painter.translate(8 + shift, 8 + shift);
    DrawToolbarIcon(painter, number);
    return canvas.finish();
}

QImage OkButton(ButtonState look, int scale) {
    // OK, Cancel and Delete differ only in the icon function handed to IconButton.
    return IconButton(look, scale, TickIcon);
}

QImage CancelButton(ButtonState look, int scale) {
    return IconButton(look, scale, NoEntryIcon);
}

QImage DeleteButton(ButtonState look, int scale) {
    return IconButton(look, scale, BinIcon);
}

// The box runs from its darker top to a white bottom, with a grey line just under the top edge.
// The tick is only drawn when `ticked` is set.
QImage CheckBox(bool ticked, int scale) {
    ScaledCanvas canvas(30, scale);
    QPainter& painter = canvas.painter();
    FillShape(painter, RoundedPath(QRectF(4.5, 4.5, 21, 21), 3), QColor(214, 214, 218), kWhite,
              QColor(70, 70, 80));
    painter.setPen(QPen(QColor(150, 150, 156), 1));
    painter.drawLine(QPointF(6.5, 6), QPointF(23.5, 6));
    if (ticked) {
        FillShape(painter, TickShape({8.5, 15}, {13.5, 21}, {24.5, 6.5}, 4), QColor(70, 190, 60),
                  QColor(10, 110, 24), QColor(6, 60, 12), 0.9);
    }
    return canvas.finish();
}

QImage ArrowButton(ArrowDirection way, ArrowState look, int scale) {
    ScaledCanvas canvas(25, scale);
    QPainter& painter = canvas.painter();
    QPainterPath disc;
    disc.addEllipse(QRectF(1.5, 1.5, 22, 22));
    // Normal is light at the top, Pressed reverses the gradient, and Grey is nearly flat with a
    // pale outline.
    switch (look) {
        case ArrowState::Normal:
            FillShape(painter, disc, QColor(244, 244, 248), QColor(164, 164, 172),
                      QColor(80, 80, 90));
            break;
        case ArrowState::Pressed:
            FillShape(painter, disc, QColor(150, 150, 158), QColor(214, 214, 220),
                      QColor(70, 70, 80));
            break;
        case ArrowState::Grey:
            FillShape(painter, disc, QColor(206, 206, 206), QColor(190, 190, 190),
                      QColor(150, 150, 150));
            break;
    }

    // The base arrow points down, so 0 keeps it down, 180 turns it up, 90 left and -90 right. The
    // entries are indexed by ArrowDirection's integer value, so their order must match that enum.
    static const double kAngles[] = {0, 180, 90, -90};
    const double shift = look == ArrowState::Pressed ? 1 : 0;
    QTransform place;
    // QTransform applies the later rotate to points first, so the arrow turns about its own origin
    // and then moves to the disc's centre, shifted one unit when pressed.
    place.translate(12.5 + shift, 12.5 + shift);
    place.rotate(kAngles[static_cast<int>(way)]);
    QPainterPath arrow;
    // The triangle is 12 wide, from y -3.5 to 5; its centroid lies at y -0.67, close to the origin
    // it turns about.
    arrow.addPolygon(QPolygonF({{-6, -3.5}, {6, -3.5}, {0, 5}}));
    arrow.closeSubpath();
    arrow = place.map(arrow);
    // A white copy one unit down and right under the grey arrow makes it look etched into the
    // face.
    if (look == ArrowState::Grey) {
        // Greyed out: a flat arrow pressed into the face.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kWhite);
        painter.drawPath(arrow.translated(1, 1));
        painter.setBrush(QColor(150, 150, 150));
        painter.drawPath(arrow);
    } else {
        FillShape(painter, arrow, QColor(60, 96, 200), QColor(16, 36, 110), QColor(10, 20, 60),
                  0.8);
    }
    return canvas.finish();
}

QImage HintIcon(int scale) {
    ScaledCanvas canvas(20, scale);
    QPainter& painter = canvas.painter();
    // The base is drawn first, so the glass, whose circle reaches down to 14.5, covers the base's
    // top edge.
    FillShape(painter, RoundedPath(QRectF(6.5, 13.5, 7, 5), 1.5), QColor(210, 210, 216),
              QColor(110, 110, 120), QColor(60, 60, 70), 0.8);
    painter.setPen(QPen(QColor(80, 80, 90), 0.8));
    painter.drawLine(QPointF(7, 15.5), QPointF(13, 15.5));

    QPainterPath glass;
    glass.addEllipse(QRectF(3.5, 1.5, 13, 13));
    QRadialGradient light(QPointF(8, 6), 10);
    light.setColorAt(0, QColor(255, 255, 220));
    light.setColorAt(0.5, QColor(255, 232, 90));
    light.setColorAt(1, QColor(232, 168, 10));
    painter.setPen(QPen(QColor(130, 90, 0), 0.9));
    painter.setBrush(light);
    painter.drawPath(glass);
    painter.setPen(QPen(QColor(160, 100, 0), 0.9));
    // Two lines from the glass's lower edge meet at (10, 9.5), forming a V inside the glass.
    painter.drawLine(QPointF(8.5, 13.5), QPointF(10, 9.5));
    painter.drawLine(QPointF(11.5, 13.5), QPointF(10, 9.5));
    return canvas.finish();
}

}  // namespace rondelo
