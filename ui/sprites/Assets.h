#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QStringView>
#include <QUrl>

namespace rondelo {

// The built-in pictures and sounds, found by asset name without regard to case ("b32h" finds
// B32H). An unknown or malformed name gives a null image or an empty URL.

// Opaque pictures come back as QImage::Format_RGB32, the pointer and icons with alpha.
QImage LoadBitmapAsset(QStringView name);

// The qrc URL of a wave sound, e.g. "klik" -> qrc:/assets/KLIK.wav.
QUrl SoundAsset(QStringView name);

// The game's pointer, KURSOR, with its hot spot at the arrow's tip (4, 2).
QCursor LoadCursorAsset();

// The application icon in all the sizes it is drawn in.
QIcon LoadMainIcon();

}  // namespace rondelo
