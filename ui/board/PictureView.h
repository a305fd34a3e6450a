// SPDX-License-Identifier: GPL-3.0-or-later
// A control that shows a picture someone else paints on; that painter names the changed area.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

namespace rondelo {

class PictureView : public QWidget {
    Q_OBJECT
public:
    // Paints the exposed region in place of a null picture.
    using StandIn = std::function<void(QPainter& painter, const QRegion& exposed)>;

    // The control shares `picture`, so it never outlives it; it is shown as it is at each repaint.
    PictureView(QWidget* parent, std::shared_ptr<const QImage> picture);

    // What the control shows while its picture is null.
    void setStandIn(StandIn standIn) { standIn_ = std::move(standIn); }
    // What the control shows: its picture, or what the stand-in paints in its place.
    QImage picture() const;

signals:
    // Any button, at a pixel of the picture; the second press of a double click counts too.
    void pressed(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<const QImage> picture_;
    StandIn standIn_;
};

}  // namespace rondelo
