// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourcePaths.h"

#include <QResource>
#include <algorithm>

// The embedded assets live in a static library, where nothing would otherwise keep them from
// being dropped at link time; naming their initialisers keeps them. Qt requires these calls to be
// made outside any namespace.
static void InitAssetResources() {
    Q_INIT_RESOURCE(first_frame);
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(window_icons);
    Q_INIT_RESOURCE(assets);
}

// The bands of the large pictures when the first of them is drawn.
static void InitBandResources() {
    Q_INIT_RESOURCE(bands);
}

// The 2x pictures are registered only when a screen asks for them.
static void InitDoubleResources() {
    Q_INIT_RESOURCE(first_frame2x);
    Q_INIT_RESOURCE(pictures2x);
}

static void InitDoubleBandResources() {
    Q_INIT_RESOURCE(bands2x);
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

// Registers a group of resources the first time it is asked for.
template <void (*Init)()>
void RegisterOnce() {
    static const bool registered = (Init(), true);
    Q_UNUSED(registered);
}

// The folder of the pictures of `set` at `scale`, their resources registered at the first need.
QString ResourceFolder(int scale, PictureSet set) {
    if (set == PictureSet::SymbolBalls) {
        if (scale == 1) {
            RegisterOnce<InitSymbolResources>();
            return QStringLiteral(":/symbols/");
        }
        RegisterOnce<InitSymbolDoubleResources>();
        return QStringLiteral(":/symbols2x/");
    }
    RegisterOnce<InitAssetResources>();
    if (scale == 1) return QStringLiteral(":/assets/");
    RegisterOnce<InitDoubleResources>();
    return QStringLiteral(":/assets2x/");
}

QString BandFolder(int scale) {
    if (scale == 1) {
        RegisterOnce<InitBandResources>();
        return QStringLiteral(":/bands/");
    }
    RegisterOnce<InitDoubleBandResources>();
    return QStringLiteral(":/bands2x/");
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
    if (!WellFormed(name, scale)) return {};
    QString path = ResourceFolder(scale, set);
    path += name.toString().toUpper();
    path += suffix;
    return path;
}

QString BandPath(QStringView name, int scale, int index) {
    if (!WellFormed(name, scale) || index < 0) return {};
    return BandFolder(scale) + name.toString().toUpper() + QLatin1Char('/') +
           QString::number(index) + QStringLiteral(".bmp");
}

}  // namespace rondelo
