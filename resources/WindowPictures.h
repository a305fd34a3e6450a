#pragma once

#include <QImage>

namespace rondelo {

// The window background, 654 x 575: the shaped body with the title tab, the toolbar channels,
// the score and preview boxes and the raised frame with the empty board in it.
QImage WindowBackground();

// The large overlay panel frame, 300 x 400.
QImage LargePanelFrame();

// The small overlay panel frame, 300 x 219.
QImage SmallPanelFrame();

}  // namespace rondelo
