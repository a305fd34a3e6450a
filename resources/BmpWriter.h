// Writes opaque pictures as 32-bit top-down BMP files whose pixel rows start on a 64-byte offset,
// laid out exactly as QImage::Format_RGB32 keeps them in memory. The game can then show an
// embedded picture straight from the program's data, without decoding or copying it.
#pragma once

#include <QByteArray>
#include <QImage>

namespace rondelo {

QByteArray EncodeRgb32Bmp(const QImage& image);

}  // namespace rondelo
