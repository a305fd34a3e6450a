// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace rondelo {

struct BitmapAsset {
    QString name;
    // Draws the picture at a scale: 1 as the game lays it out, 2 for double-density screens.
    std::function<QImage(int scale)> draw;
    // Whether the game shows it at 2x too; pictures of one fixed size (the icon's larger sizes)
    // are drawn at scale 1 only.
    bool doubled = true;
    // Whether it is stored as bands of BandRows rows (see AssetNames.h).
    bool banded = false;
};

struct SoundAsset {
    QString name;
    std::function<QByteArray()> make;
};

// Every picture of the game under its asset name, in a reviewing order: window and panels,
// board pieces, balls, buttons, pointer and icons.
std::vector<BitmapAsset> BitmapAssets();

// The ball pictures again, under the same names, each ball carrying its colour's symbol: the
// set the game shows when the player asks for symbols on the balls.
std::vector<BitmapAsset> SymbolBallAssets();

std::vector<SoundAsset> SoundAssets();

}  // namespace rondelo
