// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel comparisons of the board and preview pictures against sprites.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace rondelo::testing {

// Whether `picture` holds exactly `sprite` with its top-left corner at `at`.
inline bool Shows(const QImage& picture, QPoint at, const QImage& sprite) {
    if (sprite.isNull()) return false;
    const QImage part =
        picture.copy(QRect(at, sprite.size())).convertToFormat(QImage::Format_RGB32);
    return part == sprite.convertToFormat(QImage::Format_RGB32);
}

}  // namespace rondelo::testing
