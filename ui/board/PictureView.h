// SPDX-License-Identifier: GPL-3.0-or-later
// A control that shows a picture someone else paints on; that painter names the changed area.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

namespace rondelo {

class PictureView : public QWidget {
    Q_OBJECT
public:
    // The control shares `picture`, so it never outlives it; it is shown as it is at each repaint.
    PictureView(QWidget* parent, std::shared_ptr<const QImage> picture);

    const QImage& picture() const { return *picture_; }

signals:
    // Any button, at a pixel of the picture; the second press of a double click counts too.
    void pressed(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<const QImage> picture_;
};

}  // namespace rondelo
