// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintHelpers.h"

#include <QLinearGradient>
#include <QPainter>

#include "Palette.h"

namespace rondelo {

QImage SilverImage(int width, int height) {
    // RGB32 has no alpha, so every pixel starts as opaque silver.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kSilver);
    return image;
}

QPainterPath RoundedPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The gradient spans the path's bounding box, so `top` and `bottom` fall on the shape's own edges
// wherever it lies; the outline straddles the edge.
void FillShape(QPainter& painter, const QPainterPath& path, const QColor& top, const QColor& bottom,
               const QColor& outline, double outlineWidth) {
    const QRectF bounds = path.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gradient);
    painter.drawPath(path);
}

void DrawBevel(QImage& image, const QRect& rect, int width, const QColor& topLeft,
               const QColor& bottomRight) {
    const int w = rect.width();
    const int h = rect.height();
    for (int ly = 0; ly < h; ++ly) {
        for (int lx = 0; lx < w; ++lx) {
            // Lit pixels stop one short of the corner diagonals. With w = 10 and width 2, row 0 is
            // lit for lx 0 to 8 and row 1 for lx 0 to 7, and the remaining pixels at the right are
            // shaded. Where both hold, the lit colour wins.
            const bool lit = (ly < width && lx <= w - 2 - ly) || (lx < width && ly <= h - 2 - lx);
            const bool shaded = lx >= w - width || ly >= h - width;
            if (lit || shaded) {
                image.setPixelColor(rect.x() + lx, rect.y() + ly, lit ? topLeft : bottomRight);
            }
        }
    }
}

void PaintRaisedShape(QPainter& painter, const QPainterPath& shape, const QBrush& face,
                      double edge) {
    // A point lies on the lit edge when the shape does not reach `edge` pixels up and left of it,
    // and on the shaded edge when the shape does not reach as far down and right.
    const QPainterPath reachesDown = shape.intersected(shape.translated(-edge, -edge));
    const QPainterPath inner = reachesDown.intersected(shape.translated(edge, edge));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShade);
    painter.drawPath(shape);
    painter.setBrush(kHighlight);
    painter.drawPath(reachesDown);
    painter.setBrush(face);
    painter.drawPath(inner);
}

QImage KeyedPicture(int width, int height, const QPainterPath& shape,
                    const std::function<void(QImage&)>& paint) {
    QImage canvas = SilverImage(width, height);
    paint(canvas);

    // Without antialiasing a pixel is inside exactly when its centre is.
    QImage mask(width, height, QImage::Format_RGB32);
    // This painter has no antialiasing, so each mask pixel is pure black or pure white.
    mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(shape);
    }
    // Pixels beyond the image count as outside, so a shape touching the border gets outline pixels
    // along it.
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && qRed(mask.pixel(x, y)) != 0;
    };

    const QRgb key = kMagenta.rgb();
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!inside(x, y)) {
                target[x] = key;
            } else if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                       !inside(x, y + 1)) {
                target[x] = kOutline.rgb();
            } else {
                // The key colour inside would punch a hole into the shape.
                target[x] =
                    (source[x] & 0xffffff) == (key & 0xffffff) ? qRgb(254, 0, 255) : source[x];
            }
        }
    }
    return picture;
}

}  // namespace rondelo
