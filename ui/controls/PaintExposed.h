// SPDX-License-Identifier: GPL-3.0-or-later
// Copies the exposed part of a picture onto a control, one rectangle of the region at a time.
// Against a plain rectangle Qt copies the rows straight over; against the whole region (a picture
// with controls cut out of it) it would blend span by span, large areas on worker threads.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>

#include "sprites/MemoryShortage.h"

namespace rondelo {

class BandedPicture;

// Qt rounds an opaque control's edges to device pixels one way for the control and the other way
// for what lies under it, so at a fractional scale a line between them would stay unpainted. There
// a control declares itself opaque only where every edge falls on a whole device pixel.
inline bool OnWholeDevicePixels(const QPaintDevice& device) {
    const qreal ratio = device.devicePixelRatioF();
    return ratio == static_cast<int>(ratio);
}

// A painter that cannot start on the window (its backing store was refused memory) would leave
// it black.
inline void PaintExposed(QPainter& painter, const QImage& picture, const QRegion& exposed) {
    if (!painter.isActive()) throw MemoryShortage("cannot paint the window");
    const qreal pictureRatio = picture.devicePixelRatio();
    const qreal screenRatio = painter.device()->devicePixelRatioF();
    for (const QRect& area : exposed) {
        // At a fractional scale a rectangle's edge falls inside a device pixel, which neither this
        // rectangle nor its neighbour would cover: each one reaches out to whole device pixels.
        const QRect device =
            QRectF(QPointF(area.topLeft()) * screenRatio, QSizeF(area.size()) * screenRatio)
                .toAlignedRect();
        const QRectF target(QPointF(device.topLeft()) / screenRatio,
                            QSizeF(device.size()) / screenRatio);
        painter.setClipRect(target);
        const QRectF source(target.topLeft() * pictureRatio, target.size() * pictureRatio);
        painter.drawImage(target, picture, source);
    }
    painter.setClipping(false);  // what is painted next, such as a focus frame, is not cut short
}

// The exposed part of a banded picture, whose top-left corner lies at `origin` on the control,
// unpacked band by band. `keyedOut` leaves out the colour of the picture's bottom-left pixel.
void PaintExposed(QPainter& painter, const BandedPicture& picture, const QRegion& exposed,
                  QPoint origin = {}, bool keyedOut = false);

// The picture with every pixel of the colour `key` left out, as Format_ARGB32_Premultiplied.
QImage KeyedOut(const QImage& picture, QRgb key);

}  // namespace rondelo
