// SPDX-License-Identifier: GPL-3.0-or-later
// Where the built-in pictures and sounds lie in the program's resources.
#pragma once

#include <QString>
#include <QStringView>

#include "Assets.h"

namespace rondelo {

// The path of asset `name` + `suffix` at `scale` (1 or DoubleScale) in `set`, e.g. "klik", ".wav"
// -> ":/assets/KLIK.wav"; empty for a malformed name or scale.
QString ResourcePath(QStringView name, QStringView suffix, int scale = 1,
                     PictureSet set = PictureSet::Game);

// The path of band `index` (from the top) of the banded picture `name` at `scale`; empty for a
// malformed name or scale.
QString BandPath(QStringView name, int scale, int index);

}  // namespace rondelo
