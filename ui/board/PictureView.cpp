#include "PictureView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace rondelo {

PictureView::PictureView(QWidget* parent, const QImage& picture)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent* event) {
    // Only the changed cells, not the box around them: a removed diagonal line would otherwise
    // copy a large part of the board.
    QPainter painter(this);
    const qreal ratio = picture_.devicePixelRatio();
    for (const QRect& area : event->region()) {
        const QRectF source(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
        painter.drawImage(QRectF(area), picture_, source);
    }
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button());
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button());
}

}  // namespace rondelo
