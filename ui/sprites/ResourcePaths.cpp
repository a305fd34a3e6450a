// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourcePaths.h"

#include <QtGlobal>
#include <algorithm>

// The embedded assets live in a static library, where nothing would otherwise keep them from
// being dropped at link time; naming their initialisers keeps them. Once linked, each group is
// registered by rcc's own code as the program loads, so calling these adds nothing: only a
// pointer to each group's tables is kept, and nothing of a picture is read before it is looked
// up. Qt requires these calls to be made outside any namespace.
static bool KeepAssetResources() {
    Q_INIT_RESOURCE(first_frame);
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(window_icons);
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(bands);
    Q_INIT_RESOURCE(first_frame2x);
    Q_INIT_RESOURCE(pictures2x);
    Q_INIT_RESOURCE(bands2x);
    Q_INIT_RESOURCE(symbols);
    Q_INIT_RESOURCE(symbols2x);
    return true;
}

namespace rondelo {

namespace {

QString ResourceFolder(int scale, PictureSet set) {
    if (set == PictureSet::SymbolBalls) {
        return scale == 1 ? QStringLiteral(":/symbols/") : QStringLiteral(":/symbols2x/");
    }
    return scale == 1 ? QStringLiteral(":/assets/") : QStringLiteral(":/assets2x/");
}

QString BandFolder(int scale) {
    return scale == 1 ? QStringLiteral(":/bands/") : QStringLiteral(":/bands2x/");
}

// Asset names are short runs of letters and digits; anything else (a path separator, a dot) is
// refused before it can reach into other parts of the resource tree.
bool WellFormed(QStringView name, int scale) {
    return !name.isEmpty() && name.size() <= 16 &&
           std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }) &&
           (scale == 1 || scale == DoubleScale);
}

}  // namespace

QString ResourcePath(QStringView name, QStringView suffix, int scale, PictureSet set) {
    static const bool kept = KeepAssetResources();
    Q_UNUSED(kept);
    if (!WellFormed(name, scale)) return {};
    QString path = ResourceFolder(scale, set);
    path += name.toString().toUpper();
    path += suffix;
    return path;
}

QString BandPath(QStringView name, int scale, int index) {
    static const bool kept = KeepAssetResources();
    Q_UNUSED(kept);
    if (!WellFormed(name, scale) || index < 0) return {};
    return BandFolder(scale) + name.toString().toUpper() + QLatin1Char('/') +
           QString::number(index) + QStringLiteral(".bmp");
}

}  // namespace rondelo
