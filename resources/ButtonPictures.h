#pragma once

#include <QImage>

namespace rondelo {

enum class ButtonLook { Normal, Over, Pressed };
enum class ArrowLook { Normal, Pressed, Grey };
enum class ArrowWay { Down, Up, Left, Right };

// Sizes are at scale 1; `scale` multiplies them (see BallSprites.h).

// Toolbar button 1..11: its icon on a silver raised button, 48 x 48.
QImage ToolbarButton(int number, ButtonLook look, int scale);

// The OK tick and the Cancel no-entry sign on silver, 48 x 48.
QImage OkButton(ButtonLook look, int scale);
QImage CancelButton(ButtonLook look, int scale);

// The option box, 30 x 30.
QImage CheckBox(bool ticked, int scale);

// A round arrow button, 25 x 25.
QImage ArrowButton(ArrowWay way, ArrowLook look, int scale);

// The light bulb at the left of every tooltip, 20 x 20.
QImage HintIcon(int scale);

}  // namespace rondelo
