// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures as 32-bit top-down BMP files laid out exactly as QImage keeps them in memory,
// their pixel rows starting on an aligned offset. The game can then show an embedded picture
// straight from the program's data, without decoding or copying it.
#pragma once

#include <QByteArray>
#include <QImage>

namespace rondelo {

// An opaque picture, as QImage::Format_RGB32.
QByteArray EncodeRgb32Bmp(const QImage& image);

// A picture with alpha, as QImage::Format_ARGB32 (alpha not premultiplied), with the channel
// masks of a version 4 header so that ordinary readers find the alpha too.
QByteArray EncodeArgb32Bmp(const QImage& image);

}  // namespace rondelo
