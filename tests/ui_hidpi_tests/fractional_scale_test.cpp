// SPDX-License-Identifier: GPL-3.0-or-later
// At any screen scale, fractional ones too, the window paints every device pixel inside its
// outline: an edge between two controls that falls inside a device pixel leaves no line unpainted
// (which the screen shows black).
#include "WindowFixture.h"

namespace rondelo::testing {
namespace {

using FractionalScale = WindowFixture;

// A colour no picture of the game uses, laid down before the window paints.
constexpr QRgb Unpainted = qRgba(1, 254, 3, 255);

// The window painted over the marker colour, in device pixels.
QImage Painted(QWidget& window) {
    const qreal ratio = window.devicePixelRatioF();
    QImage image((QSizeF(window.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Unpainted);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Device pixels well inside the outline (two pixels from it) that nothing painted.
QStringList UnpaintedInside(const QImage& image, const QRegion& outline) {
    QStringList found;
    const auto inside = [&](int x, int y) {
        for (const QPoint step :
             {QPoint(0, 0), QPoint(-2, 0), QPoint(2, 0), QPoint(0, -2), QPoint(0, 2)}) {
            if (!outline.contains(QPoint(x, y) + step)) return false;
        }
        return true;
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == Unpainted && inside(x, y) && found.size() < 8)
                found << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    }
    return found;
}

TEST_F(FractionalScale, EveryDevicePixelInsideTheOutlineIsPainted) {
    const QRegion outline = form().DeviceShape();
    ASSERT_FALSE(outline.isEmpty());
    const auto check = [&](const QString& what) {
        EXPECT_EQ(UnpaintedInside(Painted(form()), outline).join(' ').toStdString(), "")
            << what.toStdString();
    };
    check("the window at start");
    startNewGame();
    check("a game");
    for (int button : {6, 5, 9, 3}) {
        toolbar(button)->click();
        check(QStringLiteral("the panel of Image%1").arg(button));
        QTest::keyClick(&form(), Qt::Key_Escape);
    }
}

}  // namespace
}  // namespace rondelo::testing
