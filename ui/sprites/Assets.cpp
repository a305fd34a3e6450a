// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <optional>

#include "MemoryShortage.h"

#include <sys/mman.h>
#include <zstd.h>

// The embedded assets live in a static library, where nothing would otherwise keep them from
// being dropped at link time; naming their initialisers keeps them. Qt requires these calls to be
// made outside any namespace.
static void InitAssetResources() {
    Q_INIT_RESOURCE(first_frame);
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(panel_frames);
    Q_INIT_RESOURCE(assets);
}

// The 2x pictures are registered only when a screen asks for them.
static void InitDoubleResources() {
    Q_INIT_RESOURCE(first_frame2x);
    Q_INIT_RESOURCE(pictures2x);
}

// The balls with symbols only when the player has asked for them.
static void InitSymbolResources() {
    Q_INIT_RESOURCE(symbols);
}

static void InitSymbolDoubleResources() {
    Q_INIT_RESOURCE(symbols2x);
}

namespace rondelo {

namespace {

constexpr QRgb Magenta = qRgb(255, 0, 255);

// Asset names are short runs of letters and digits; anything else (a path separator, a dot) is
// refused before it can reach into other parts of the resource tree.
// The folder of the pictures of `set` at `scale`, their resources registered at the first need.
QString ResourceFolder(int scale, PictureSet set) {
    if (set == PictureSet::SymbolBalls) {
        if (scale == 1) {
            static const bool initialised = (InitSymbolResources(), true);
            Q_UNUSED(initialised);
            return QStringLiteral(":/symbols/");
        }
        static const bool doubleInitialised = (InitSymbolDoubleResources(), true);
        Q_UNUSED(doubleInitialised);
        return QStringLiteral(":/symbols2x/");
    }
    static const bool initialised = (InitAssetResources(), true);
    Q_UNUSED(initialised);
    if (scale == 1) return QStringLiteral(":/assets/");
    static const bool doubleInitialised = (InitDoubleResources(), true);
    Q_UNUSED(doubleInitialised);
    return QStringLiteral(":/assets2x/");
}

QString ResourcePath(QStringView name, QStringView suffix, int scale = 1,
                     PictureSet set = PictureSet::Game) {
    const bool wellFormed =
        !name.isEmpty() && name.size() <= 16 && std::all_of(name.begin(), name.end(), [](QChar c) {
            return c.unicode() < 128 && c.isLetterOrNumber();
        });
    if (!wellFormed || (scale != 1 && scale != DoubleScale)) return {};
    QString path = ResourceFolder(scale, set);
    path += name.toString().toUpper();
    path += suffix;
    return path;
}

// The channel masks of a version 4 header: red, green, blue and alpha as Format_ARGB32 holds them.
bool HasArgbMasks(const uchar* data, quint32 offset) {
    constexpr int V4HeaderEnd = 14 + 108;
    if (offset < V4HeaderEnd || qFromLittleEndian<quint32>(data + 14) < 108) return false;
    const quint32 masks[] = {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u};
    for (int i = 0; i < 4; ++i) {
        if (qFromLittleEndian<quint32>(data + 54 + 4 * i) != masks[i]) return false;
    }
    return true;
}

// Where the rows of a 32-bit top-down BMP lie, when they are laid out as Format_RGB32, or with
// channel masks as Format_ARGB32: such a picture is shown from its bytes without decoding.
struct DirectRows {
    const uchar* bits = nullptr;
    int width = 0;
    int height = 0;
    QImage::Format format = QImage::Format_Invalid;
};

std::optional<DirectRows> FindDirectRows(const uchar* data, qint64 size) {
    constexpr int InfoHeaderEnd = 54;
    if (size < InfoHeaderEnd || data[0] != 'B' || data[1] != 'M') return {};
    const auto offset = qFromLittleEndian<quint32>(data + 10);
    const auto width = qFromLittleEndian<qint32>(data + 18);
    const auto height = qFromLittleEndian<qint32>(data + 22);
    const auto bits = qFromLittleEndian<quint16>(data + 28);
    const auto compression = qFromLittleEndian<quint32>(data + 30);
    const bool layoutFits = bits == 32 && width > 0 && height < 0 && offset >= InfoHeaderEnd &&
                            offset + qint64(width) * -qint64(height) * 4 <= size;
    const bool aligned = reinterpret_cast<quintptr>(data + offset) % alignof(quint32) == 0;
    if (!layoutFits || !aligned || QSysInfo::ByteOrder != QSysInfo::LittleEndian) return {};
    if (compression == 0) return DirectRows{data + offset, width, -height, QImage::Format_RGB32};
    if (compression == 3 && HasArgbMasks(data, offset)) {
        return DirectRows{data + offset, width, -height, QImage::Format_ARGB32};
    }
    return {};
}

// A compressed picture is unpacked into memory of its own, mapped and filled with pages in one
// step: fresh memory touched page by page costs a fault per page, which on some machines outweighs
// the unpacking. The mapping's first bytes keep its length, for the image's clean-up.
constexpr size_t UnpackedHeader = 64;  // keeps the rows as aligned as the stored picture has them

void UnmapUnpacked(void* mapping) {
    munmap(mapping, *static_cast<const size_t*>(mapping));
}

QImage UnpackedPicture(const QResource& resource) {
    if (resource.compressionAlgorithm() != QResource::ZstdCompression) return {};
    const unsigned long long size = ZSTD_getFrameContentSize(resource.data(), resource.size());
    constexpr unsigned long long Largest = 64 << 20;  // far above the largest picture
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR || size > Largest) {
        return {};
    }
    // One context for every picture: a fresh one for each would be allocated and touched anew.
    static const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(),
                                                                            ZSTD_freeDCtx);
    if (!context) return {};
    const size_t length = UnpackedHeader + size;
    void* mapping =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return {};
    // Where the system cannot fill it in advance, the pages come one fault at a time as before.
    madvise(mapping, length, MADV_POPULATE_WRITE);
    *static_cast<size_t*>(mapping) = length;
    auto* bytes = static_cast<uchar*>(mapping) + UnpackedHeader;
    const size_t unpacked =
        ZSTD_decompressDCtx(context.get(), bytes, size, resource.data(), size_t(resource.size()));
    const auto rows = !ZSTD_isError(unpacked) && unpacked == size
                          ? FindDirectRows(bytes, qint64(size))
                          : std::nullopt;
    const QImage image = rows ? QImage(rows->bits, rows->width, rows->height, rows->width * 4,
                                       rows->format, UnmapUnpacked, mapping)
                              : QImage();
    if (image.isNull()) UnmapUnpacked(mapping);
    return image;
}

// A plain-stored picture is shown straight from the program's data: no decoding, no copy. A
// compressed one is unpacked once and kept, as the plain ones stay in the program's data: the
// window's background, for one, is asked for by the window and by the board, and again at every
// new game. Anything else is left to the image reader.
QImage PictureInPlace(const QResource& resource) {
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        static QHash<QString, QImage> unpacked;
        QImage& kept = unpacked[resource.absoluteFilePath()];
        if (kept.isNull()) kept = UnpackedPicture(resource);
        if (kept.isNull()) return {};
        // Each caller gets an image of its own over the kept pixels: a shared one would copy
        // them all at the first change of its metadata, such as its device pixel ratio.
        auto* owner = new QImage(kept);
        return QImage(
            owner->constBits(), owner->width(), owner->height(), owner->bytesPerLine(),
            owner->format(), [](void* image) { delete static_cast<QImage*>(image); }, owner);
    }
    const auto rows = FindDirectRows(resource.data(), resource.size());
    if (!rows) return {};
    return QImage(rows->bits, rows->width, rows->height, rows->width * 4, rows->format);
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
    if (!resource.isValid()) return {};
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

QIcon LoadMainIcon() {
    QIcon icon;
    for (QStringView name : {u"MAINICON", u"MAINICON64", u"MAINICON128", u"MAINICON256"}) {
        icon.addPixmap(QPixmap::fromImage(LoadBitmapAsset(name)));
    }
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
