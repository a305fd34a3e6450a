// SPDX-License-Identifier: GPL-3.0-or-later
// Copies the exposed part of a picture onto a control, one rectangle of the region at a time.
// Against a plain rectangle Qt copies the rows straight over; against the whole region (a picture
// with controls cut out of it) it would blend span by span, large areas on worker threads.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace rondelo {

inline void PaintExposed(QPainter& painter, const QImage& picture, const QRegion& exposed) {
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect& area : exposed) {
        painter.setClipRect(area);
        const QRectF source(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
        painter.drawImage(QRectF(area), picture, source);
    }
    painter.setClipping(false);  // what is painted next, such as a focus frame, is not cut short
}

}  // namespace rondelo
