// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceManifest.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "AssetCatalog.h"
#include "AssetNames.h"

namespace rondelo {

namespace {

// The pictures of the first frame (the toolbar at rest) form a group of their own: the system maps
// a touched page together with its neighbours, and among the other pictures every toolbar button
// would bring in a stretch of pictures nobody shows.
bool InFirstFrame(const BitmapAsset& asset) {
    for (int number = 1; number <= ToolbarPictureCount; ++number) {
        if (asset.name == ToolbarAssetName(number, ButtonState::Normal)) return true;
    }
    return false;
}

bool Banded(const BitmapAsset& asset) {
    return asset.banded;
}

// The pointer, the tooltips' icon and the application icon are copied as they are loaded, for
// the display server and the hint window, so nothing gains by showing them from the program's
// data: they are packed.
bool WindowIcon(const BitmapAsset& asset) {
    return asset.name == "KURSOR" || asset.name == "HINT" || asset.name.startsWith("MAINICON");
}

bool OtherPicture(const BitmapAsset& asset) {
    return !asset.banded && !InFirstFrame(asset) && !WindowIcon(asset);
}

// The 2x pictures are all packed: only a screen of double density unpacks them.
bool OtherDoublePicture(const BitmapAsset& asset) {
    return !asset.banded && !InFirstFrame(asset);
}

struct Group {
    const char* name;
    const char* prefix;
    const char* folder;  // of the files, within the output folder
    bool doubled;        // the 2x drawings
    bool symbols;        // the balls with symbols rather than the catalogue's pictures
    bool (*holds)(const BitmapAsset&);
};

const Group Groups[] = {
    {"first_frame", "/assets", "", false, false, InFirstFrame},
    {"pictures", "/assets", "", false, false, OtherPicture},
    {"window_icons", "/assets", "", false, false, WindowIcon},
    {"bands", "/bands", "", false, false, Banded},
    {"first_frame2x", "/assets2x", "2x/", true, false, InFirstFrame},
    {"pictures2x", "/assets2x", "2x/", true, false, OtherDoublePicture},
    {"bands2x", "/bands2x", "2x/", true, false, Banded},
    {"symbols", "/symbols", "symbols/", false, true, [](const BitmapAsset&) { return true; }},
    {"symbols2x", "/symbols2x", "symbols/2x/", true, true, [](const BitmapAsset&) { return true; }},
};

// The files of `asset` within `folder`: its picture, or each of its bands.
QStringList FilesOf(const BitmapAsset& asset, const QDir& folder) {
    if (!asset.banded) return {asset.name + ".bmp"};
    QStringList bands;
    for (const QString& band : QDir(folder.filePath(asset.name)).entryList({"*.bmp"}, QDir::Files))
        bands << asset.name + "/" + band;
    return bands;
}

QString ResourceList(const char* prefix, const QStringList& files, const QString& folder) {
    QString text = QString("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"%1\">\n")
                       .arg(QLatin1String(prefix));
    for (const QString& file : files) {
        text += QString("<file alias=\"%1\">%2%1</file>\n").arg(file, folder);
    }
    return text + "</qresource>\n</RCC>\n";
}

bool WriteText(const QDir& folder, const QString& name, const QString& text) {
    QFile file(folder.filePath(name));
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

bool WriteResourceManifests(const QString& folder) {
    const QDir out(folder);
    const std::vector<BitmapAsset> pictures = BitmapAssets();
    const std::vector<BitmapAsset> symbolBalls = SymbolBallAssets();
    for (const Group& group : Groups) {
        QStringList files;
        for (const BitmapAsset& asset : group.symbols ? symbolBalls : pictures) {
            if (group.doubled && !asset.doubled) continue;
            if (group.holds(asset)) files << FilesOf(asset, out.filePath(group.folder));
        }
        const QString list = ResourceList(group.prefix, files, QLatin1String(group.folder));
        if (!WriteText(out, QString("%1.qrc").arg(QLatin1String(group.name)), list)) return false;
    }

    QStringList waves;
    for (const SoundAsset& sound : SoundAssets()) waves << sound.name + ".wav";
    return WriteText(out, "assets.qrc", ResourceList("/assets", waves, QString()));
}

}  // namespace rondelo
