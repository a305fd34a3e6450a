#pragma once

#include <QImage>

#include "AssetNames.h"

namespace rondelo {

// Toolbar button 1..11: its icon on a silver raised button, 48 x 48.
QImage ToolbarButton(int number, ButtonState look);

// The OK tick and the Cancel no-entry sign on silver, 48 x 48.
QImage OkButton(ButtonState look);
QImage CancelButton(ButtonState look);

// The option box, 30 x 30.
QImage CheckBox(bool ticked);

// A round arrow button, 25 x 25.
QImage ArrowButton(ArrowDirection way, ArrowState look);

// The light bulb at the left of every tooltip, 20 x 20.
QImage HintIcon();

}  // namespace rondelo
