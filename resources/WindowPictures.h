// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace rondelo {

// Sizes are at scale 1; `scale` multiplies them (see BallSprites.h).

// The window background, 654 x 575: the shaped body with the title tab, the toolbar channels,
// the score and preview boxes and the raised frame with the empty board in it.
QImage WindowBackground(int scale);

// The large overlay panel frame, 300 x 400.
QImage LargePanelFrame(int scale);

// The small overlay panel frame, 300 x 219.
QImage SmallPanelFrame(int scale);

}  // namespace rondelo
