// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace rondelo {

// The game's sounds as complete PCM wave files.
QByteArray EnterSound();  // a soft two-note chime, stereo 22050 Hz, 0.36 s
QByteArray KlikSound();   // a soft click, mono 22050 Hz, 0.03 s
QByteArray NowaySound();  // a low two-step buzz, stereo 11025 Hz, 0.25 s
QByteArray PokazSound();  // a rising blip, mono 22050 Hz, 0.08 s
QByteArray UsunSound();   // a descending sparkle, mono 11025 Hz, 0.18 s

}  // namespace rondelo
