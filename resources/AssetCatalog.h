#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace rondelo {

struct BitmapAsset {
    QString name;
    std::function<QImage()> draw;
};

struct SoundAsset {
    QString name;
    std::function<QByteArray()> make;
};

// Every picture of the game under its asset name, in a reviewing order: window and panels,
// board pieces, balls, buttons, pointer and icons.
std::vector<BitmapAsset> BitmapAssets();

std::vector<SoundAsset> SoundAssets();

}  // namespace rondelo
