// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace rondelo {

// Colours shared by every picture: the silver of cells, boxes and panels, the window's shape key,
// and the bevel shades that make surfaces look raised or sunken.
inline const QColor kSilver{192, 192, 192};
inline const QColor kMagenta{255, 0, 255};
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kShade{128, 128, 128};
inline const QColor kOutline{64, 64, 64};
inline const QColor kHighlight{236, 236, 236};

}  // namespace rondelo
