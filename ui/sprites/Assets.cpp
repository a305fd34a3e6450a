// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"

#include <QFile>
#include <QPixmap>
#include <QResource>

#include "BandedPicture.h"
#include "MemoryShortage.h"
#include "PictureData.h"
#include "ResourcePaths.h"

namespace rondelo {

namespace {

constexpr QRgb Magenta = qRgb(255, 0, 255);

// A plain-stored picture is shown straight from the program's data: no decoding, no copy. A
// packed one is unpacked into memory of its own, which goes with the last image that uses it:
// each holder keeps what it shows (the sprite set its sprites, the window its icon), so no picture
// is unpacked twice for one use, and none stays unpacked for nobody. Anything else is left to the
// image reader.
QImage PictureInPlace(const QResource& resource) {
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        return UnpackedPicture(resource);
    }
    return PictureOver(resource.data(), resource.size());
}

// Smooth resampling would blend the key colour into the outline's edge; the key is made
// transparent first and restored after, so edge pixels keep the outline's own colour.
QImage KeyedResample(const QImage& picture, QSize size) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == (Magenta | 0xff000000u)) line[x] = 0;
        }
    }
    QImage scaled = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < scaled.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            line[x] = qAlpha(line[x]) < 128 ? Magenta : line[x] | 0xff000000u;
        }
    }
    return scaled.convertToFormat(QImage::Format_RGB32);
}

QImage Resampled(const QImage& picture, QSize size) {
    const bool keyed = !picture.hasAlphaChannel() &&
                       (picture.pixel(0, picture.height() - 1) & RGB_MASK) == (Magenta & RGB_MASK);
    if (keyed) return KeyedResample(picture, size);
    const QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                            : QImage::Format_RGB32);
}

}  // namespace

QImage LoadBitmapAsset(QStringView name, int scale, PictureSet set) {
    // Only a picture that exists goes to the image reader: a failed read costs a search through
    // every image plugin.
    const QString bmp = ResourcePath(name, u".bmp", scale, set);
    if (bmp.isEmpty()) return {};
    const QResource resource(bmp);
    if (!resource.isValid()) {
        return set == PictureSet::Game ? BandedPicture(name, scale).Whole() : QImage();
    }
    QImage image = PictureInPlace(resource);
    if (image.isNull() && image.load(bmp, "BMP") && !image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_RGB32);
    }
    // Every built-in picture is tested to unpack: one that does not was refused its memory.
    if (image.isNull()) throw MemoryShortage("cannot unpack the picture", qPrintable(bmp));
    return image;
}

QImage LoadScreenPicture(QStringView name, qreal ratio, PictureSet set) {
    if (ratio <= 1) return LoadBitmapAsset(name, 1, set);
    QImage picture = LoadBitmapAsset(name, DoubleScale, set);
    if (picture.isNull()) return picture;
    if (!DrawnForRatio(ratio)) {
        picture = Resampled(picture, (QSizeF(picture.size()) * ratio / DoubleScale).toSize());
        if (picture.isNull()) {
            throw MemoryShortage("cannot scale the picture", qPrintable(name.toString()));
        }
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

bool DrawnForRatio(qreal ratio) {
    return ratio <= 1 || ratio == DoubleScale;
}

QUrl SoundAsset(Sound sound) {
    const std::string_view name = SoundName(sound);
    const QString path =
        ResourcePath(QString::fromLatin1(name.data(), qsizetype(name.size())), u".wav");
    if (path.isEmpty() || !QFile::exists(path)) return {};
    return QUrl(QStringLiteral("qrc") + path);
}

QCursor LoadCursorAsset(qreal ratio) {
    return QCursor(QPixmap::fromImage(LoadScreenPicture(u"KURSOR", ratio)), 4, 2);
}

QIcon LoadMainIcon(qreal ratio) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(LoadBitmapAsset(u"MAINICON")));
    icon.addPixmap(QPixmap::fromImage(LoadBitmapAsset(u"MAINICON64")));
    if (ratio > 1) icon.addPixmap(QPixmap::fromImage(LoadBitmapAsset(u"MAINICON128")));
    return icon;
}

std::size_t IconCopyBytes(const QIcon& icon, qreal ratio) {
    constexpr std::size_t Copies = 4;
    std::size_t bytes = 0;
    for (const QSize& size : icon.availableSizes()) {
        const QSize device = (QSizeF(size) * std::max<qreal>(ratio, 1)).toSize();
        bytes += Copies * sizeof(QRgb) * std::size_t(device.width()) * std::size_t(device.height());
    }
    return bytes;
}

}  // namespace rondelo
