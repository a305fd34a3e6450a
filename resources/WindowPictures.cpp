// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <functional>

#include "BallImage.h"
#include "BoardPieces.h"
#include "PaintHelpers.h"
#include "Palette.h"
#include "WindowLayout.h"

namespace rondelo {

namespace {

// The body with the tab that carries the title, joined by small concave fillets.
QPainterPath WindowOutline() {
    constexpr double kTop = 34;
    constexpr double kTabLeft = 205;
    constexpr double kTabRight = 451;
    constexpr double kFillet = 8;
    QPainterPath outline =
        RoundedPath(QRectF(0, kTop, kWindowSize.width(), kWindowSize.height() - kTop), 20);
    outline = outline.united(RoundedPath(QRectF(kTabLeft, 0, kTabRight - kTabLeft, 80), 16));
    for (double x : {kTabLeft - kFillet, kTabRight}) {
        QPainterPath corner;
        corner.addRect(x, kTop - kFillet, kFillet, kFillet);
        QPainterPath round;
        const double centreX = x == kTabRight ? kTabRight + kFillet : kTabLeft - kFillet;
        round.addEllipse(QPointF(centreX, kTop - kFillet), kFillet, kFillet);
        outline = outline.united(corner.subtracted(round));
    }
    return outline.simplified();
}

// A line cut into the surface: dark, with a light line just below and right of it.
void Engrave(QPainter& painter, const QPainterPath& path) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kWhite, 1));
    painter.drawPath(path.translated(1, 1));
    painter.setPen(QPen(kShade, 1));
    painter.drawPath(path);
}

// A silver box pressed into the surface, two pixels deep, like the score and preview boxes.
void SunkenBox(QImage& image, const QRect& box, int scale) {
    const QRect rect(box.topLeft() * scale, box.size() * scale);
    QPainter(&image).fillRect(rect, kSilver);
    DrawBevel(image, rect, scale, kShade, kWhite);
    DrawBevel(image, rect.adjusted(scale, scale, -scale, -scale), scale, kOutline,
              QColor(223, 223, 223));
}

void PaintWindowContents(QImage& image, int scale) {
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // A steel body, lighter at the top; the plates, boxes and channels on it are silver.
        QLinearGradient steel(0, 0, 0, kWindowSize.height());
        steel.setColorAt(0, QColor(222, 226, 234));
        steel.setColorAt(1, QColor(160, 165, 178));
        PaintRaisedShape(painter, WindowOutline(), steel, 3);
        // The title plate, with a ball at either end of the title.
        const QPainterPath plate = RoundedPath(QRectF(214.5, 8.5, 227, 60), 11);
        QLinearGradient pale(0, 8, 0, 68);
        pale.setColorAt(0, QColor(248, 249, 252));
        pale.setColorAt(1, QColor(206, 211, 224));
        painter.fillPath(plate, pale);
        Engrave(painter, plate);
        PaintBall(painter, QRect(226, 29, 17, 17), BallColour(2));
        PaintBall(painter, QRect(413, 29, 17, 17), BallColour(3));
        PaintRaisedShape(painter, RoundedPath(QRectF(8, 131, 189, 426), 12), kSilver, 2);
        PaintRaisedShape(painter, RoundedPath(QRectF(201, 131, 426, 426), 16), kSilver, 2);
        Engrave(painter, RoundedPath(kScoreFrame, 8));
        Engrave(painter, RoundedPath(kPreviewFrame, 8));
    }
    // The toolbar rests in two channels: the game buttons and the window buttons.
    for (const QRect& box : {QRect(28, 64, 458, 60), QRect(522, 64, 108, 60),
                             QRect(25, 237, 161, 64), QRect(25, 417, 161, 64)}) {
        SunkenBox(image, box, scale);
    }

    QPainter painter(&image);
    painter.drawImage((kBoardOrigin - QPoint(kBevelWidth, kBevelWidth)) * scale,
                      BoardInWell(scale));
}

// A picture of `width` x `height` at `scale` cut to `outline`, with `paint` drawing its contents.
QImage ScaledKeyedPicture(int width, int height, const QPainterPath& outline, int scale,
                          const std::function<void(QImage&)>& paint) {
    return KeyedPicture(width * scale, height * scale,
                        QTransform::fromScale(scale, scale).map(outline), paint);
}

QImage PanelFrame(int width, int height, int scale) {
    const QPainterPath outline = RoundedPath(QRectF(0, 0, width, height), 14);
    return ScaledKeyedPicture(width, height, outline, scale, [&](QImage& image) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        PaintRaisedShape(painter, outline, kSilver, 3);

        // The title band behind the caption label.
        const QPainterPath band = RoundedPath(QRectF(9.5, 7.5, width - 19, 35), 8);
        FillShape(painter, band, QColor(24, 58, 150), QColor(60, 118, 222), QColor(14, 30, 84));
        QLinearGradient gloss(0, 8, 0, 26);
        gloss.setColorAt(0, QColor(255, 255, 255, 110));
        gloss.setColorAt(1, QColor(255, 255, 255, 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawPath(RoundedPath(QRectF(11, 9, width - 22, 16), 6));
        Engrave(painter, RoundedPath(QRectF(7.5, 48.5, width - 16, height - 57), 8));
    });
}

}  // namespace

QImage WindowBackground(int scale) {
    return ScaledKeyedPicture(kWindowSize.width(), kWindowSize.height(), WindowOutline(), scale,
                              [scale](QImage& image) { PaintWindowContents(image, scale); });
}

QImage LargePanelFrame(int scale) {
    return PanelFrame(300, 400, scale);
}

QImage SmallPanelFrame(int scale) {
    return PanelFrame(300, 219, scale);
}

}  // namespace rondelo
