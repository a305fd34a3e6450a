// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceManifest.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>

#include "AssetCatalog.h"
#include "AssetNames.h"

namespace rondelo {

namespace {

// The pictures of the first frame (the background, which holds the empty grid, and the toolbar at
// rest) form a group of their own: the system maps a touched page together with its neighbours,
// and among the other pictures every toolbar button would bring in a stretch of pictures nobody
// shows.
bool InFirstFrame(const QString& name) {
    if (name == "PLANSZA") return true;
    for (int number = 1; number <= ToolbarPictureCount; ++number) {
        if (name == ToolbarAssetName(number, ButtonState::Normal)) return true;
    }
    return false;
}

// The panels' frames are large, plain and shown only when a panel opens.
bool IsPanelFrame(const QString& name) {
    return name == "OKIENKO" || name == "OKIENKO2";
}

struct Group {
    const char* name;
    const char* prefix;
    const char* folder;  // of the files, within the output folder
    bool doubled;        // the 2x drawings
    bool symbols;        // the balls with symbols rather than the catalogue's pictures
    std::function<bool(const QString&)> holds;
};

const Group Groups[] = {
    {"first_frame", "/assets", "", false, false, InFirstFrame},
    {"pictures", "/assets", "", false, false,
     [](const QString& name) { return !InFirstFrame(name) && !IsPanelFrame(name); }},
    {"panel_frames", "/assets", "", false, false, IsPanelFrame},
    {"first_frame2x", "/assets2x", "2x/", true, false, InFirstFrame},
    {"pictures2x", "/assets2x", "2x/", true, false,
     [](const QString& name) { return !InFirstFrame(name); }},
    {"symbols", "/symbols", "symbols/", false, true, [](const QString&) { return true; }},
    {"symbols2x", "/symbols2x", "symbols/2x/", true, true, [](const QString&) { return true; }},
};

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
            if (group.holds(asset.name)) files << asset.name + ".bmp";
        }
        const QString list = ResourceList(group.prefix, files, QLatin1String(group.folder));
        if (!WriteText(out, QString("%1.qrc").arg(QLatin1String(group.name)), list)) return false;
    }

    QStringList waves;
    for (const SoundAsset& sound : SoundAssets()) waves << sound.name + ".wav";
    return WriteText(out, "assets.qrc", ResourceList("/assets", waves, QString()));
}

}  // namespace rondelo
