// SPDX-License-Identifier: GPL-3.0-or-later
// The looks of the buttons and arrows and the names of their pictures, for the generator that
// draws them and the game that loads them.
#pragma once

#include <QString>

namespace rondelo {

enum class ButtonState { Normal, Over, Pressed };
enum class ArrowDirection { Down, Up, Left, Right };
enum class ArrowState { Normal, Pressed, Grey };

// Pictures are drawn at two scales: as the game lays them out, and at twice that for screens of
// double density.
inline constexpr int DoubleScale = 2;

// The window's background and the panels' frames are large and drawn only where they show, so
// they are stored as bands of this many rows of the layout, each packed by itself: the game
// unpacks the bands a repaint meets, one at a time, and never holds a whole picture.
inline constexpr int BandRows = 32;

inline constexpr int ButtonStateCount = 3;
inline constexpr int ArrowDirectionCount = 4;
inline constexpr int ArrowStateCount = 3;
inline constexpr int ToolbarPictureCount = 11;  // the pictures of Image2 .. Image12

// "L" normal, "E" under the pointer, "D" pressed.
inline QString ButtonStateLetter(ButtonState state) {
    static const char* const letters[] = {"L", "E", "D"};
    return QString::fromLatin1(letters[static_cast<int>(state)]);
}

// Toolbar picture 1..11, e.g. "E4".
inline QString ToolbarAssetName(int number, ButtonState state) {
    return ButtonStateLetter(state) + QString::number(number);
}

inline QString OkAssetName(ButtonState state) {
    return QStringLiteral("OK") + ButtonStateLetter(state);
}

inline QString CancelAssetName(ButtonState state) {
    return QStringLiteral("AN") + ButtonStateLetter(state);
}

inline QString DeleteAssetName(ButtonState state) {
    return QStringLiteral("DE") + ButtonStateLetter(state);
}

// The direction's letter, then "U" normal, "D" pressed or "G" grey, e.g. "LG".
inline QString ArrowAssetName(ArrowDirection direction, ArrowState state) {
    static const char directions[] = {'D', 'U', 'L', 'R'};
    static const char states[] = {'U', 'D', 'G'};
    return QString(QChar::fromLatin1(directions[static_cast<int>(direction)])) +
           QChar::fromLatin1(states[static_cast<int>(state)]);
}

}  // namespace rondelo
