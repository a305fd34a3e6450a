/*
 * A widget that paints a fixed image at its own coordinates and turns every press and double click
 * into one pressed signal with the point and the button.
 */
#include "PictureView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace rondelo {

PictureView::PictureView(QWidget* parent, const QImage& picture)
    : QWidget(parent), picture_(picture) {
    // paintEvent covers every pixel it is asked for, so Qt skips erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    // Copies only the damaged area, from the same place in the picture.
    painter.drawImage(area.topLeft(), picture_, area);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button());
}

// A fast second click is reported as another press rather than lost.
void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button());
}

}  // namespace rondelo
