// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QStringView>
#include <QUrl>

#include "AssetNames.h"
#include "Sound.h"

namespace rondelo {

// The built-in pictures and sounds, found by asset name without regard to case ("b32h" finds
// B32H). An unknown or malformed name gives a null image or an empty URL; a picture that is
// there but cannot be unpacked throws MemoryShortage.

// Where a name is looked up: among all of the game's pictures, or among the balls that carry
// their colours' symbols (the same names as the plain balls), which are registered only at their
// first look-up.
enum class PictureSet { Game, SymbolBalls };

// The picture at `scale` (1 or DoubleScale) as drawn. Opaque pictures come back as
// QImage::Format_RGB32, the pointer and icons with alpha.
QImage LoadBitmapAsset(QStringView name, int scale = 1, PictureSet set = PictureSet::Game);

// The picture for a screen of `ratio` device pixels per pixel, carrying that device pixel
// ratio: the 1x picture up to ratio 1, the 2x picture above, smoothly downscaled (once, here)
// for ratios between 1 and 2.
QImage LoadScreenPicture(QStringView name, qreal ratio, PictureSet set = PictureSet::Game);

// Whether LoadScreenPicture gives the pictures as drawn, unresampled, for `ratio`.
bool DrawnForRatio(qreal ratio);

// The qrc URL of a sound's wave, e.g. qrc:/assets/KLIK.wav for Sound::Klik.
QUrl SoundAsset(Sound sound);

// The game's pointer, KURSOR, for a screen of `ratio`, with its hot spot at the arrow's tip (4, 2).
QCursor LoadCursorAsset(qreal ratio = 1);

// The application icon for a screen of `ratio`: 32 and 64 pixels, and 128 on a screen of double
// density. Launchers draw it larger from the desktop entry's icons; the window need not carry them.
QIcon LoadMainIcon(qreal ratio = 1);
// The memory the window system's copies of `icon` take on a screen of `ratio`: Qt makes each
// size at the screen's ratio, converts it and gathers the results, a few copies in all.
std::size_t IconCopyBytes(const QIcon& icon, qreal ratio);

}  // namespace rondelo
