// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowShape.h"

#include <xcb/shape.h>

#include <QGuiApplication>
#include <QWidget>
#include <vector>

namespace rondelo {

QRegion BuildWindowShape(const QImage& picture, QRgb key) {
    // Rows come in y order and runs in x order, so the rectangles can be handed over at once
    // instead of being merged one by one.
    std::vector<QRect> runs;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb opaqueKey = key | 0xff000000u;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && line[x] == opaqueKey) ++x;
            const int first = x;
            while (x < width && line[x] != opaqueKey) ++x;
            const int last = x - 1;
            if (last > first) runs.emplace_back(first + 1, y, last - first, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

void SetDeviceShape(QWidget& window, const QRegion& deviceRegion) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(deviceRegion.rectCount());
    for (const QRect& rect : deviceRegion) {
        rects.push_back({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                         uint16_t(rect.height())});
    }
    xcb_shape_rectangles(x11->connection(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_YX_BANDED, xcb_window_t(window.winId()), 0, 0,
                         uint32_t(rects.size()), rects.data());
    xcb_flush(x11->connection());
}

}  // namespace rondelo
