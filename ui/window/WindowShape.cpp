// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowShape.h"

#include <xcb/shape.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#include "sprites/BandedPicture.h"

namespace rondelo {

namespace {

// xcb's replies are the caller's to free.
struct FreeReply {
    // Frees an xcb reply with free(), the way xcb expects its replies to be released.
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Rows come in y order and runs in x order, so the rectangles can be handed over at once
// instead of being merged one by one.
void AddRuns(std::vector<QRect>& runs, const QImage& picture, QRgb key, int top) {
    // Converting to RGB32 makes every pixel a QRgb whose alpha is 0xff, so the key is compared
    // with its alpha forced to 0xff as well.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb opaqueKey = key | 0xff000000u;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && line[x] == opaqueKey) ++x;
            // Runs of key pixels are skipped first. For non-key pixels at x=3..7, first is 3 and
            // last is 7, giving a rect at x=4 that is 4 wide and covers 4..7.
            const int first = x;
            while (x < width && line[x] != opaqueKey) ++x;
            const int last = x - 1;
            // A single non-key pixel (last == first) adds no run. At the row's end, first equals
            // width and last is below it, so nothing is added there either.
            if (last > first) runs.emplace_back(first + 1, top + y, last - first, 1);
        }
    }
}

QRegion FromRuns(const std::vector<QRect>& runs) {
    QRegion region;
    // setRects takes the rectangles as they are given. It relies on the y-then-x order built by
    // AddRuns.
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

}  // namespace

QRegion BuildWindowShape(const QImage& picture, QRgb key) {
    std::vector<QRect> runs;
    AddRuns(runs, picture, key, 0);
    return FromRuns(runs);
}

QRegion BuildWindowShape(const BandedPicture& picture, QRgb key) {
    std::vector<QRect> runs;
    picture.ForEachBand([&](const QImage& band, QPoint at) {
        // A band's position is in layout pixels. For at.y()=100 at a ratio of 1.5, its rows start
        // at device row 150.
        AddRuns(runs, band, key, qRound(at.y() * band.devicePixelRatio()));
    });
    return FromRuns(runs);
}

void SetDeviceShape(QWidget& window, const QRegion& deviceRegion) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // On any platform other than X11, the window gets no shape from here.
    if (!x11) return;
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(deviceRegion.rectCount());
    for (const QRect& rect : deviceRegion) {
        rects.push_back({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                         uint16_t(rect.height())});
    }
    // The YX-banded ordering matches the order in which the runs were built.
    xcb_shape_rectangles(x11->connection(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_YX_BANDED, xcb_window_t(window.winId()), 0, 0,
                         uint32_t(rects.size()), rects.data());
    xcb_flush(x11->connection());
}

bool X11CompositorRunning() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // A null display name parses DISPLAY. If parsing fails, the screen stays 0.
    if (xcb_parse_display(nullptr, &host, &display, &screen)) std::free(host);
    // A compositing manager owns the selection _NET_WM_CM_Sn of its screen n.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_connection_t* connection = x11->connection();
    // Passing true for only_if_exists yields XCB_ATOM_NONE when no client has created the name.
    const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, uint16_t(name.size()), name.constData()),
        nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) return false;
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

}  // namespace rondelo
