// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace rondelo {

// The mouse pointer, 32 x 32 with alpha: an arrow whose tip is the pixel (4, 2). At `scale` the
// picture and the tip's position are that many times larger.
QImage PointerArrow(int scale);

// The application icon at `size` x `size` with alpha: three glossy balls.
QImage ApplicationIcon(int size);

}  // namespace rondelo
