#pragma once

#include <QImage>

namespace rondelo {

enum class ButtonLook { Normal, Over, Pressed };
enum class ArrowLook { Normal, Pressed, Grey };
enum class ArrowWay { Down, Up, Left, Right };

// Toolbar button 1..11: its icon on a silver raised button, 48 x 48.
QImage ToolbarButton(int number, ButtonLook look);

// The OK tick and the Cancel no-entry sign on silver, 48 x 48.
QImage OkButton(ButtonLook look);
QImage CancelButton(ButtonLook look);

// The option box, 30 x 30.
QImage CheckBox(bool ticked);

// A round arrow button, 25 x 25.
QImage ArrowButton(ArrowWay way, ArrowLook look);

// The light bulb at the left of every tooltip, 20 x 20.
QImage HintIcon();

}  // namespace rondelo
