// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "Sound.h"

namespace rondelo {

// One of the game's sounds as a complete PCM wave file.
QByteArray MakeSound(Sound sound);

}  // namespace rondelo
