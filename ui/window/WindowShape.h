// SPDX-License-Identifier: GPL-3.0-or-later
// The window's outline, cut from its background picture by a key colour.
#pragma once

#include <QImage>
#include <QRegion>

class QWidget;

namespace rondelo {

class BandedPicture;

inline constexpr QRgb ShapeKey = qRgb(255, 0, 255);

// One-pixel-high runs of non-key pixels, row by row, in device pixels. Each run starts one pixel
// right of its first non-key pixel (an edge pixel blended with the key) and ends at its last
// non-key pixel.
QRegion BuildWindowShape(const QImage& picture, QRgb key);
QRegion BuildWindowShape(const BandedPicture& picture, QRgb key);

// Gives the X11 window of `window` the outline `deviceRegion`, in the window's device pixels.
// Qt's own masks are in pixels of the layout and would be scaled up in whole steps.
void SetDeviceShape(QWidget& window, const QRegion& deviceRegion);

// Whether a compositing manager draws the X11 screen's windows. It shows the desktop through a
// window's transparent pixels, and it may ignore the window's shape, as XWayland's compositors do.
bool X11CompositorRunning();

}  // namespace rondelo
