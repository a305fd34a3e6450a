// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <functional>

class QPainter;

namespace rondelo {

// A silver RGB32 picture of the given size.
QImage SilverImage(int width, int height);

// A rectangle with rounded corners as a path.
QPainterPath RoundedPath(const QRectF& rect, double radius);

// Fills a path with a vertical gradient from `top` to `bottom` and strokes it with a thin
// `outline`: the look of every icon shape.
void FillShape(QPainter& painter, const QPainterPath& path, const QColor& top, const QColor& bottom,
               const QColor& outline, double outlineWidth = 1.0);

// A rectangular bevel `width` pixels wide just inside `rect`: `topLeft` along the top and left
// edges, `bottomRight` along the bottom and right ones, meeting on the diagonals of the corners.
void DrawBevel(QImage& image, const QRect& rect, int width, const QColor& topLeft,
               const QColor& bottomRight);

// A raised surface with the outline of `shape`: a soft light edge on the top and left, a dark
// edge on the bottom and right, the face in `face`.
void PaintRaisedShape(QPainter& painter, const QPainterPath& shape, const QBrush& face,
                      double edge);

// A picture cut to `shape` with a hard edge: every pixel outside is exactly magenta, the outermost
// pixels inside are a dark outline, and no pixel inside is exactly magenta. `paint` draws the
// contents onto a silver canvas of the picture's size.
QImage KeyedPicture(int width, int height, const QPainterPath& shape,
                    const std::function<void(QImage&)>& paint);

}  // namespace rondelo
