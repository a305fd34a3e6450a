// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpWriter.h"

#include <QtEndian>

namespace rondelo {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int V4HeaderSize = 108;
// Room after the headers, and aligned for direct use.
constexpr int OpaquePixelOffset = 64;
constexpr int AlphaPixelOffset = 128;
constexpr quint32 NoCompression = 0;
constexpr quint32 ChannelMasks = 3;

template <typename T>
void Put(QByteArray& bytes, int at, T value) {
    qToLittleEndian(value, bytes.data() + at);
}

// `pixels` in the format the header names; `or` is added to every pixel (an opaque fourth byte
// for pictures without alpha).
QByteArray Encode(const QImage& pixels, int infoSize, int pixelOffset, quint32 compression,
                  quint32 orMask) {
    const int rowBytes = pixels.width() * 4;
    const qsizetype pixelBytes = qsizetype(rowBytes) * pixels.height();
    QByteArray bytes(pixelOffset + pixelBytes, '\0');

    bytes[0] = 'B';
    bytes[1] = 'M';
    Put<quint32>(bytes, 2, quint32(bytes.size()));
    Put<quint32>(bytes, 10, pixelOffset);
    Put<quint32>(bytes, FileHeaderSize, infoSize);
    Put<qint32>(bytes, 18, pixels.width());
    Put<qint32>(bytes, 22, -pixels.height());  // negative: rows run from the top down
    Put<quint16>(bytes, 26, 1);                // planes
    Put<quint16>(bytes, 28, 32);               // bits per pixel
    Put<quint32>(bytes, 30, compression);
    Put<quint32>(bytes, 34, quint32(pixelBytes));
    Put<qint32>(bytes, 38, 2835);  // 72 dpi
    Put<qint32>(bytes, 42, 2835);
    if (compression == ChannelMasks) {
        Put<quint32>(bytes, 54, 0x00ff0000u);  // red, green, blue, alpha
        Put<quint32>(bytes, 58, 0x0000ff00u);
        Put<quint32>(bytes, 62, 0x000000ffu);
        Put<quint32>(bytes, 66, 0xff000000u);
        Put<quint32>(bytes, 70, 0x73524742u);  // colour space "sRGB"
    }

    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<uchar*>(bytes.data() + pixelOffset + qsizetype(y) * rowBytes);
        const auto* source = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            // Blue, green, red and the fourth byte: little-endian 0xAARRGGBB.
            qToLittleEndian<quint32>(source[x] | orMask, row + x * 4);
        }
    }
    return bytes;
}

}  // namespace

QByteArray EncodeRgb32Bmp(const QImage& image) {
    return Encode(image.convertToFormat(QImage::Format_RGB32), InfoHeaderSize, OpaquePixelOffset,
                  NoCompression, 0xff000000u);
}

QByteArray EncodeArgb32Bmp(const QImage& image) {
    return Encode(image.convertToFormat(QImage::Format_ARGB32), V4HeaderSize, AlphaPixelOffset,
                  ChannelMasks, 0);
}

}  // namespace rondelo
