// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "AssetNames.h"

namespace rondelo {

// Sizes are at scale 1; `scale` multiplies them (see BallSprites.h).

// Toolbar button 1..11: its icon on a silver raised button, 48 x 48.
QImage ToolbarButton(int number, ButtonState look, int scale);

// The OK tick and the Cancel no-entry sign on silver, 48 x 48.
QImage OkButton(ButtonState look, int scale);
QImage CancelButton(ButtonState look, int scale);
// The waste bin that deletes a saved game, on silver, 48 x 48.
QImage DeleteButton(ButtonState look, int scale);

// The option box, 30 x 30.
QImage CheckBox(bool ticked, int scale);

// A round arrow button, 25 x 25.
QImage ArrowButton(ArrowDirection way, ArrowState look, int scale);

// The light bulb at the left of every tooltip, 20 x 20.
QImage HintIcon(int scale);

}  // namespace rondelo
