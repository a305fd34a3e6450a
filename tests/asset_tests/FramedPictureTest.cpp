// SPDX-License-Identifier: GPL-3.0-or-later
// The window background and the panel frames: their magenta outside, silver inside and layout.

#include <gtest/gtest.h>

#include <QList>
#include <vector>

#include "Assets.h"
#include "PixelScan.h"

namespace rondelo {
namespace {

// Magenta pixels that cannot be reached from the picture's edge through magenta: holes that
// would show the desktop through the middle of the shape.
int EnclosedMagenta(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<char> reached(static_cast<size_t>(w) * h, 0);
    QList<QPoint> pending;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        char& seen = reached[static_cast<size_t>(y) * w + x];
        if (seen || !SameRgb(image.pixel(x, y), kMagentaPixel)) return;
        seen = 1;
        pending.append({x, y});
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!pending.isEmpty()) {
        const QPoint p = pending.takeLast();
        visit(p.x() + 1, p.y()), visit(p.x() - 1, p.y()), visit(p.x(), p.y() + 1),
            visit(p.x(), p.y() - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            enclosed += SameRgb(image.pixel(x, y), kMagentaPixel) &&
                        !reached[static_cast<size_t>(y) * w + x];
        }
    }
    return enclosed;
}

bool AllSilver(const QImage& image, const QRect& area) {
    return NonSilverExtent(image, area).isEmpty();
}

void ExpectKeyedOutline(const QImage& picture) {
    const QRect r = picture.rect();
    for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        EXPECT_TRUE(SameRgb(picture.pixel(corner), kMagentaPixel))
            << corner.x() << "," << corner.y();
    }
    EXPECT_FALSE(SameRgb(picture.pixel(r.center()), kMagentaPixel));
    EXPECT_EQ(EnclosedMagenta(picture), 0);
}

TEST(FramedPictures, CurvedCornersAreMagentaAndTheShapeHasNoHoles) {
    for (int scale : kScales) {
        for (const char* name : {"PLANSZA", "OKIENKO", "OKIENKO2"}) {
            SCOPED_TRACE(testing::Message() << name << " scale " << scale);
            ExpectKeyedOutline(LoadBitmapAsset(QString(name), scale));
        }
    }
}

TEST(FramedPictures, PanelInteriorsAreSilver) {
    for (int scale : kScales) {
        SCOPED_TRACE(scale);
        EXPECT_TRUE(
            AllSilver(LoadBitmapAsset(u"OKIENKO", scale), Scaled(QRect(20, 60, 260, 320), scale)));
        EXPECT_TRUE(
            AllSilver(LoadBitmapAsset(u"OKIENKO2", scale), Scaled(QRect(20, 60, 260, 140), scale)));
    }
}

TEST(FramedPictures, WindowBackgroundHoldsTheGridAtEveryScale) {
    // The board picture lies over the same grid, so no seam shows around it.
    for (int scale : kScales) {
        EXPECT_EQ(LoadBitmapAsset(u"PLANSZA", scale).copy(Scaled(QRect(211, 141, 405, 405), scale)),
                  LoadBitmapAsset(u"SIATKA", scale))
            << scale;
    }
}

TEST(FramedPictures, WindowBackgroundLeavesRoomForTheControls) {
    const QImage picture = LoadBitmapAsset(u"PLANSZA");

    // The toolbar buttons' rounded corners blend only into silver.
    for (int x : {33, 83, 133, 183, 233, 283, 333, 383, 433, 527, 577}) {
        EXPECT_TRUE(AllSilver(picture, QRect(x, x == 83 ? 69 : 70, 48, 48))) << x;
    }
    // The score and preview boxes: silver, pressed into the surface.
    for (const QRect& box :
         {QRect(QPoint(25, 237), QPoint(185, 300)), QRect(QPoint(25, 417), QPoint(185, 480))}) {
        SCOPED_TRACE(box.y());
        EXPECT_TRUE(AllSilver(picture, box.adjusted(2, 2, -2, -2)));
        EXPECT_LT(qGray(picture.pixel(box.left(), box.center().y())), 192);
        EXPECT_GT(qGray(picture.pixel(box.right(), box.center().y())), 192);
    }
    // The title tab stands above the body, with the desktop showing on both sides of it.
    for (int y = 13; y <= 61; ++y) {
        for (int x = 223; x <= 432; ++x) {
            ASSERT_FALSE(SameRgb(picture.pixel(x, y), kMagentaPixel)) << x << "," << y;
        }
    }
    EXPECT_TRUE(SameRgb(picture.pixel(100, 10), kMagentaPixel));
    EXPECT_TRUE(SameRgb(picture.pixel(550, 10), kMagentaPixel));
}

}  // namespace
}  // namespace rondelo
