// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

namespace rondelo {

// Draws the icon of toolbar button 1..11 into the 32 x 32 square at the painter's origin.
void DrawToolbarIcon(QPainter& painter, int number);

}  // namespace rondelo
