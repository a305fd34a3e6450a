// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "FocusFrame.h"
#include "PaintExposed.h"

namespace rondelo {

ImageButton::ImageButton(QWidget* parent, int tag) : QWidget(parent), tag_(tag) {}

void ImageButton::setPicture(const QImage& picture, bool transparent) {
    picture_ = picture;
    banded_ = {};
    // The key colour is the bottom-left pixel. Keying is done once here rather than on every
    // paint, and a null picture is never keyed, since it has no pixel to read.
    shown_ = transparent && !picture.isNull()
                 ? KeyedOut(picture, picture.pixel(0, picture.height() - 1))
                 : picture;
    // The control is declared opaque only when nothing under it should show through and its edges
    // fall on whole device pixels.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent && OnWholeDevicePixels(*this));
    // A control placed without an explicit size takes its picture's size.
    if (!testAttribute(Qt::WA_Resized)) {
        resize(picture.deviceIndependentSize().toSize());
        // The resize() call sets WA_Resized. Clearing it again keeps the control sized by picture,
        // so a later picture still resizes it until someone gives an explicit size.
        setAttribute(Qt::WA_Resized, false);
    }
    update();
}

void ImageButton::setPicture(const BandedPicture& picture, bool transparent) {
    // With both images null, paintEvent takes the banded branch and picture() returns null.
    picture_ = shown_ = QImage();
    banded_ = picture;
    keyedOut_ = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent && OnWholeDevicePixels(*this));
    update();
}

void ImageButton::paintEvent(QPaintEvent* event) {
    if (shown_.isNull() && banded_.isNull()) return;
    QPainter painter(this);
    if (banded_.isNull()) {
        PaintExposed(painter, shown_, event->region());
    } else {
        PaintExposed(painter, banded_, event->region(), {}, keyedOut_);
    }
    // The focus frame goes on last, over the picture. PaintExposed has already switched clipping
    // off, so the frame is not cut to the last exposed rectangle.
    if (hasFocus() && KeyboardInUse(*this)) PaintFocusFrame(painter, rect());
}

// Every button moves the pictures; only the left one clicks.
void ImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    emit mouseDown(event->button());
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    // A click needs a left press that began on this control and a release inside it; releasing
    // outside only ends the press.
    const bool click = left && pressed_ && rect().contains(event->position().toPoint());
    if (left) pressed_ = false;
    emit mouseUp(event->button());
    // The release is reported before the click, the same order press() uses.
    if (click) emit clicked();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press of its own but no second click.
    if (event->button() == Qt::LeftButton) {
        // Clearing the press means the release that ends the double click emits no second
        // clicked().
        pressed_ = false;
        emit doubleClicked();
    }
    emit mouseDown(event->button());
}

void ImageButton::enterEvent(QEnterEvent*) {
    if (isEnabled()) emit entered();
}

void ImageButton::leaveEvent(QEvent*) {
    if (isEnabled()) emit left();
}

void ImageButton::click() {
    if (isEnabled() && isVisible()) emit clicked();
}

void ImageButton::press() {
    if (!isEnabled() || !isVisible()) return;
    // The arrows of the save list and the options act on the press, the others on the click.
    emit mouseDown(Qt::LeftButton);
    emit mouseUp(Qt::LeftButton);
    emit clicked();
}

void ImageButton::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    // The state sets only the checked flag, which says which state changed; tools read the new
    // value from isChecked().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ImageButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool activates = key == Qt::Key_Space || (enter && enterClicks_);
    // Any modifier other than the keypad one passes the key on, so Shift+Space does not press,
    // while Enter on the keypad still does.
    if (!activates || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);  // on to the window
        return;
    }
    // Held keys repeat, but only the first press acts.
    if (event->isAutoRepeat()) return;
    press();
}

void ImageButton::focusInEvent(QFocusEvent*) {
    // Repaints to show or remove the focus frame.
    update();
}

void ImageButton::focusOutEvent(QFocusEvent*) {
    update();
}

}  // namespace rondelo
