#include "BmpWriter.h"

#include <QtEndian>

namespace rondelo {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int PixelOffset = 64;  // room after both headers, and aligned for direct use

template <typename T>
void Put(QByteArray& bytes, int at, T value) {
    qToLittleEndian(value, bytes.data() + at);
}

}  // namespace

QByteArray EncodeRgb32Bmp(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = rgb.width() * 4;
    const qsizetype pixelBytes = qsizetype(rowBytes) * rgb.height();
    QByteArray bytes(PixelOffset + pixelBytes, '\0');

    bytes[0] = 'B';
    bytes[1] = 'M';
    Put<quint32>(bytes, 2, quint32(bytes.size()));
    Put<quint32>(bytes, 10, PixelOffset);
    Put<quint32>(bytes, FileHeaderSize, InfoHeaderSize);
    Put<qint32>(bytes, 18, rgb.width());
    Put<qint32>(bytes, 22, -rgb.height());  // negative: rows run from the top down
    Put<quint16>(bytes, 26, 1);             // planes
    Put<quint16>(bytes, 28, 32);            // bits per pixel
    Put<quint32>(bytes, 30, 0);             // no compression
    Put<quint32>(bytes, 34, quint32(pixelBytes));
    Put<qint32>(bytes, 38, 2835);  // 72 dpi
    Put<qint32>(bytes, 42, 2835);

    for (int y = 0; y < rgb.height(); ++y) {
        auto* row = reinterpret_cast<uchar*>(bytes.data() + PixelOffset + qsizetype(y) * rowBytes);
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Blue, green, red and an opaque fourth byte: little-endian 0xffRRGGBB.
            qToLittleEndian<quint32>(source[x] | 0xff000000u, row + x * 4);
        }
    }
    return bytes;
}

}  // namespace rondelo
