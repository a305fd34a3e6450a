#include "Assets.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>
#include <algorithm>

// The embedded assets live in a static library, where nothing would otherwise keep them from
// being dropped at link time; naming their initialisers keeps them. Qt requires these calls to be
// made outside any namespace.
static void InitAssetResources() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(assets);
}

namespace rondelo {

namespace {

// Asset names are short runs of letters and digits; anything else (a path separator, a dot) is
// refused before it can reach into other parts of the resource tree.
QString ResourcePath(QStringView name, QStringView suffix) {
    const bool wellFormed =
        !name.isEmpty() && name.size() <= 16 && std::all_of(name.begin(), name.end(), [](QChar c) {
            return c.unicode() < 128 && c.isLetterOrNumber();
        });
    if (!wellFormed) return {};
    static const bool initialised = (InitAssetResources(), true);
    Q_UNUSED(initialised);
    QString path = QStringLiteral(":/assets/") + name.toString().toUpper();
    path += suffix;
    return path;
}

// A plain-stored 32-bit top-down BMP whose rows are laid out as Format_RGB32 is shown straight
// from the program's data: no decoding, no copy. Anything else is left to the image reader.
QImage PictureInPlace(const QResource& resource) {
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    const uchar* data = resource.data();
    const qint64 size = resource.size();
    constexpr int InfoHeaderEnd = 54;
    if (size < InfoHeaderEnd || data[0] != 'B' || data[1] != 'M') return {};
    const auto offset = qFromLittleEndian<quint32>(data + 10);
    const auto width = qFromLittleEndian<qint32>(data + 18);
    const auto height = qFromLittleEndian<qint32>(data + 22);
    const auto bits = qFromLittleEndian<quint16>(data + 28);
    const auto compression = qFromLittleEndian<quint32>(data + 30);
    const bool layoutFits = bits == 32 && compression == 0 && width > 0 && height < 0 &&
                            offset >= InfoHeaderEnd &&
                            offset + qint64(width) * -qint64(height) * 4 <= size;
    const bool aligned = reinterpret_cast<quintptr>(data + offset) % alignof(quint32) == 0;
    if (!layoutFits || !aligned || QSysInfo::ByteOrder != QSysInfo::LittleEndian) return {};
    return QImage(data + offset, width, -height, width * 4, QImage::Format_RGB32);
}

}  // namespace

QImage LoadBitmapAsset(QStringView name) {
    // Opaque pictures are stored as BMP, pictures with alpha as PNG. Only a picture that exists
    // goes to the image reader: a failed read costs a search through every image plugin.
    const QString bmp = ResourcePath(name, u".bmp");
    if (bmp.isEmpty()) return {};
    QImage image;
    if (const QResource resource(bmp); resource.isValid()) {
        image = PictureInPlace(resource);
        if (image.isNull() && image.load(bmp, "BMP")) {
            image.convertTo(QImage::Format_RGB32);
        }
        return image;
    }
    const QString png = ResourcePath(name, u".png");
    if (QResource(png).isValid()) image.load(png, "PNG");
    return image;
}

QUrl SoundAsset(QStringView name) {
    const QString path = ResourcePath(name, u".wav");
    if (path.isEmpty() || !QFile::exists(path)) return {};
    return QUrl(QStringLiteral("qrc") + path);
}

QCursor LoadCursorAsset() {
    return QCursor(QPixmap::fromImage(LoadBitmapAsset(u"KURSOR")), 4, 2);
}

QIcon LoadMainIcon() {
    QIcon icon;
    for (QStringView name : {u"MAINICON", u"MAINICON64", u"MAINICON128", u"MAINICON256"}) {
        icon.addPixmap(QPixmap::fromImage(LoadBitmapAsset(name)));
    }
    return icon;
}

}  // namespace rondelo
