// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that the large pictures, which the window paints from their bands, show exactly as drawn
// at the window's scale: the background, the board's empty grid and the panels' frames.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <string>
#include <tuple>

#include "WindowFixture.h"
#include "WindowLayout.h"
#include "sprites/Assets.h"

namespace rondelo::testing {

// The control's own painting alone, onto transparency, in device pixels.
inline QImage Rendered(QWidget& control) {
    const qreal ratio = control.devicePixelRatioF();
    QImage image((QSizeF(control.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    control.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Where `shown` first differs from the picture `drawn`, whose key colour (its bottom-left pixel)
// is left out when `keyed`; empty when it shows the picture.
inline std::string FirstDifference(const QImage& shown, const QImage& drawn, bool keyed) {
    if (shown.size() != drawn.size()) return "a picture of another size";
    const QRgb key = drawn.pixel(0, drawn.height() - 1);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb expected = keyed && drawn.pixel(x, y) == key ? 0 : drawn.pixel(x, y);
            if (shown.pixel(x, y) != expected) {
                return QString::asprintf("%d,%d: %08x, not %08x", x, y, shown.pixel(x, y), expected)
                    .toStdString();
            }
        }
    }
    return "";
}

inline void ExpectLargePicturesAsDrawn(TForm1& form) {
    const int scale = int(form.PixelRatio());
    const QImage background = LoadBitmapAsset(u"plansza", scale);
    // The offscreen screen shows the outline through transparency, as Wayland does.
    EXPECT_EQ(FirstDifference(Rendered(*ImageOf(form, 1)), background, true), "");
    const QImage grid =
        background.copy(QRect(kBoardOrigin * scale, QSize(kBoardSize, kBoardSize) * scale));
    EXPECT_EQ(FirstDifference(BoardPictureOf(form), grid, false), "");
    for (const auto& [image, frame, asset] :
         {std::tuple{9, "Okno1", u"OKIENKO"}, std::tuple{12, "okno2", u"OKIENKO2"}}) {
        SCOPED_TRACE(frame);
        ClickImage(form, image);
        auto* control = form.findChild<QWidget*>(QLatin1String(frame));
        ASSERT_TRUE(control && control->isVisible());
        EXPECT_EQ(FirstDifference(Rendered(*control), LoadBitmapAsset(asset, scale), true), "");
        QTest::keyClick(&form, Qt::Key_Escape);
    }
}

}  // namespace rondelo::testing
