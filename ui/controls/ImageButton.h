// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: shows one image and reports the pointer and the mouse.
// Buttons of the toolbar and of the panels are these; they swap pictures themselves.
#pragma once

#include <QImage>
#include <QWidget>

#include "sprites/BandedPicture.h"

namespace rondelo {

class ImageButton : public QWidget {
    Q_OBJECT
public:
    // What the control is to assistive tools: the pictures alone do not say it.
    enum class Kind { Button, Box, Choice, Picture };

    explicit ImageButton(QWidget* parent, int tag = 0);

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    // Whether a box or a choice is ticked; its picture shows it, assistive tools read it here.
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);

    // `transparent` leaves out the colour of the picture's bottom-left pixel.
    void setPicture(const QImage& picture, bool transparent = false);
    // A large picture, unpacked band by band where the control is exposed and never held whole;
    // picture() is then null.
    void setPicture(const BandedPicture& picture, bool transparent = false);
    const QImage& picture() const { return picture_; }
    int tag() const { return tag_; }
    // The key that clicks the button, as the desktop writes it; empty when none does.
    const QString& shortcutText() const { return shortcutText_; }
    void setShortcutText(const QString& text) { shortcutText_ = text; }
    // What a left click does, for the keyboard: only an enabled, visible button acts.
    void click();
    // Boxes and arrows leave Enter to the panel they lie in (its OK); Space still presses them.
    void setEnterClicks(bool clicks) { enterClicks_ = clicks; }
    // The whole left click, press and release pictures included, for the keyboard and for
    // assistive tools: only an enabled, visible button acts.
    void press();

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();  // left press and release on the control
    void doubleClicked();
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture_;
    QImage shown_;  // picture_ with the key colour made transparent, built once per picture
    BandedPicture banded_;
    bool keyedOut_ = false;  // of the banded picture
    QString shortcutText_;
    int tag_;
    bool pressed_ = false;
    bool enterClicks_ = true;
    Kind kind_ = Kind::Button;
    bool checked_ = false;
};

}  // namespace rondelo
