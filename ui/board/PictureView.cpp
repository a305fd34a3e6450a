// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "controls/PaintExposed.h"

namespace rondelo {

PictureView::PictureView(QWidget* parent, std::shared_ptr<const QImage> picture)
    : QWidget(parent), picture_(std::move(picture)) {
    setAttribute(Qt::WA_OpaquePaintEvent, OnWholeDevicePixels(*this));
}

QImage PictureView::picture() const {
    if (!picture_->isNull() || !standIn_) return *picture_;
    const qreal ratio = devicePixelRatioF();
    QImage shown((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    QPainter painter(&shown);
    standIn_(painter, rect());
    return shown;
}

void PictureView::paintEvent(QPaintEvent* event) {
    // Only the changed cells, not the box around them: a removed diagonal line would otherwise
    // copy a large part of the board.
    QPainter painter(this);
    if (picture_->isNull() && standIn_) {
        standIn_(painter, event->region());
    } else {
        PaintExposed(painter, *picture_, event->region());
    }
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button());
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button());
}

}  // namespace rondelo
