// SPDX-License-Identifier: GPL-3.0-or-later
// rondelo-assetgen: draws every picture and synthesises every sound of the game.
//   rondelo-assetgen OUTDIR              writes each asset as OUTDIR/NAME.bmp (a banded one as
//                                        OUTDIR/NAME/N.bmp) or .wav, and the pictures drawn at
//                                        2x as OUTDIR/2x/NAME.bmp; the balls with symbols go to
//                                        OUTDIR/symbols and its 2x; the resource lists go beside
//                                        them
//   rondelo-assetgen --sheet FILE.png    writes one labelled contact sheet of all pictures
//   rondelo-assetgen --icons DIR NAME    writes the desktop icons as DIR/NxN/apps/NAME.png

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>

#include "AssetCatalog.h"
#include "AssetNames.h"
#include "BmpWriter.h"
#include "ContactSheet.h"
#include "DesktopIcons.h"
#include "ResourceManifest.h"

namespace {

// Every picture goes out as BMP laid out for use in place, with alpha where it has any.
bool WriteBmp(const QString& path, const QImage& image) {
    QFile file(path);
    const QByteArray bmp =
        image.hasAlphaChannel() ? rondelo::EncodeArgb32Bmp(image) : rondelo::EncodeRgb32Bmp(image);
    return file.open(QIODevice::WriteOnly) && file.write(bmp) == bmp.size();
}

// A banded picture goes out as NAME/0.bmp, NAME/1.bmp, ... from the top, each BandRows rows of
// the layout high but the last.
bool WriteBands(const QDir& folder, const QString& name, const QImage& image, int scale) {
    // A picture that has grown shorter leaves no band of an earlier build behind.
    QDir(folder.filePath(name)).removeRecursively();
    if (!folder.mkpath(name)) return false;
    const int rows = rondelo::BandRows * scale;
    for (int band = 0; band * rows < image.height(); ++band) {
        const QImage part =
            image.copy(0, band * rows, image.width(), std::min(rows, image.height() - band * rows));
        if (!WriteBmp(folder.filePath(QString("%1/%2.bmp").arg(name).arg(band)), part)) {
            return false;
        }
    }
    return true;
}

bool WriteBitmap(const QDir& folder, const rondelo::BitmapAsset& asset, int scale) {
    const QImage image = asset.draw(scale);
    if (asset.banded) return WriteBands(folder, asset.name, image, scale);
    return WriteBmp(folder.filePath(asset.name + ".bmp"), image);
}

bool WriteBitmaps(const QDir& folder, int scale, const std::vector<rondelo::BitmapAsset>& assets) {
    for (const auto& asset : assets) {
        if (scale != 1 && !asset.doubled) continue;
        if (!WriteBitmap(folder, asset, scale)) {
            QTextStream(stderr) << "rondelo-assetgen: cannot write " << asset.name << " into "
                                << folder.path() << "\n";
            return false;
        }
    }
    return true;
}

bool WriteSound(const QDir& folder, const rondelo::SoundAsset& asset) {
    QFile file(folder.filePath(asset.name + ".wav"));
    const QByteArray wave = asset.make();
    return file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size();
}

// A set of pictures into `folder` at 1x and into its subfolder at 2x.
bool WriteBothScales(const QDir& folder, const std::vector<rondelo::BitmapAsset>& assets) {
    const QString doubleFolder = QString("%1x").arg(rondelo::DoubleScale);
    if (!folder.mkpath(doubleFolder)) {
        QTextStream(stderr) << "rondelo-assetgen: cannot create folder " << folder.path() << "\n";
        return false;
    }
    return WriteBitmaps(folder, 1, assets) &&
           WriteBitmaps(QDir(folder.filePath(doubleFolder)), rondelo::DoubleScale, assets);
}

int WriteAll(const QString& folderPath) {
    QTextStream errors(stderr);
    QDir folder(folderPath);
    if (!WriteBothScales(folder, rondelo::BitmapAssets()) ||
        !WriteBothScales(QDir(folder.filePath("symbols")), rondelo::SymbolBallAssets())) {
        return 1;
    }
    for (const auto& asset : rondelo::SoundAssets()) {
        if (!WriteSound(folder, asset)) {
            errors << "rondelo-assetgen: cannot write " << asset.name << " into " << folderPath
                   << "\n";
            return 1;
        }
    }
    if (!rondelo::WriteResourceManifests(folderPath)) {
        errors << "rondelo-assetgen: cannot write the resource lists into " << folderPath << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Drawing text needs a GUI application but never a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.size() == 2 && args[0] == "--sheet") {
        if (rondelo::ContactSheet(rondelo::BitmapAssets()).save(args[1], "PNG")) return 0;
        QTextStream(stderr) << "rondelo-assetgen: cannot write " << args[1] << "\n";
        return 1;
    }
    if (args.size() == 3 && args[0] == "--icons") {
        if (rondelo::WriteDesktopIcons(args[1], args[2])) return 0;
        QTextStream(stderr) << "rondelo-assetgen: cannot write the icons into " << args[1] << "\n";
        return 1;
    }
    if (args.size() == 1 && !args[0].startsWith("--")) return WriteAll(args[0]);

    QTextStream(stderr) << "usage: rondelo-assetgen OUTDIR\n"
                           "       rondelo-assetgen --sheet FILE.png\n"
                           "       rondelo-assetgen --icons DIR NAME\n";
    return 2;
}
