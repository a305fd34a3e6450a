#include "Assets.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <algorithm>

// The embedded assets live in a static library, where nothing would otherwise keep them from
// being dropped at link time; naming their initialisers keeps them. Qt requires these calls to be
// made outside any namespace.
static void InitAssetResources() {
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

}  // namespace

QImage LoadBitmapAsset(QStringView name) {
    // Opaque pictures are stored as BMP, pictures with alpha as PNG.
    const QString bmp = ResourcePath(name, u".bmp");
    if (bmp.isEmpty()) return {};
    QImage image;
    if (image.load(bmp, "BMP")) {
        return image.format() == QImage::Format_RGB32 ? image
                                                      : image.convertToFormat(QImage::Format_RGB32);
    }
    image.load(ResourcePath(name, u".png"), "PNG");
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
