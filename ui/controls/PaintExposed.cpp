// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintExposed.h"

#include "sprites/BandedPicture.h"

namespace rondelo {

void PaintExposed(QPainter& painter, const BandedPicture& picture, const QRegion& exposed,
                  QPoint origin, bool keyedOut) {
    // For example, with origin (10, 20), an exposed point at (15, 25) becomes picture pixel (5,
    // 5).
    const QRegion wanted = exposed.translated(-origin);  // in the picture's pixels
    // The key is read once for the whole picture, so every band drops the same colour.
    const QRgb key = keyedOut ? picture.BottomLeftPixel() : 0;
    picture.ForEachBand(wanted.boundingRect(), [&](const QImage& band, QPoint at) {
        const QRect bandArea(at, band.deviceIndependentSize().toSize());
        // The part is in the band's own pixels. A band that only meets the bounding rectangle, and
        // not the region itself, is skipped.
        const QRegion part = (wanted & bandArea).translated(-at);
        if (part.isEmpty()) return;
        painter.save();
        // save() and restore() keep this band's translation from shifting the next band.
        painter.translate(origin + at);
        PaintExposed(painter, keyedOut ? KeyedOut(band, key) : band, part);
        painter.restore();
    });
}

QImage KeyedOut(const QImage& picture, QRgb key) {
    if (picture.isNull()) return picture;
    // Opaque pixels are the same premultiplied, so one conversion is enough.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Alpha is ignored when matching, and each matching pixel becomes 0, fully transparent in
    // premultiplied form.
    key &= RGB_MASK;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & RGB_MASK) == key) line[x] = 0;
        }
    }
    return keyed;
}

}  // namespace rondelo
