// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

namespace rondelo {

inline const QRgb kSilverPixel = qRgb(192, 192, 192);
inline const QRgb kMagentaPixel = qRgb(255, 0, 255);

// The smallest rectangle holding every pixel of `area` that is not silver; empty if none.
inline QRect NonSilverExtent(const QImage& image, const QRect& area) {
    QRect extent;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != (kSilverPixel & 0xffffff)) {
                extent |= QRect(x, y, 1, 1);
            }
        }
    }
    return extent;
}

inline bool SameRgb(QRgb a, QRgb b) {
    return (a & 0xffffff) == (b & 0xffffff);
}

// The pictures are drawn at these scales; each rule holds at both, with every size and position
// multiplied by the scale.
inline constexpr int kScales[] = {1, 2};

inline QRect Scaled(const QRect& rect, int scale) {
    return QRect(rect.topLeft() * scale, rect.size() * scale);
}

}  // namespace rondelo
