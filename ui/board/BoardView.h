// SPDX-License-Identifier: GPL-3.0-or-later
// The board's picture with a keyboard cell: the arrow keys move it, Space or Enter presses the
// board there just as the mouse would. Its frame shows while the board has the keyboard and a
// key has been used, and is painted over the picture, never into it.
#pragma once

#include "PictureView.h"

namespace rondelo {

class BoardView : public PictureView {
    Q_OBJECT
public:
    BoardView(QWidget* parent, std::shared_ptr<const QImage> picture);

    QPoint KeyboardCell() const { return cell_; }
    QRect FocusFrame() const { return frame_; }  // null while no frame shows
    // An arrow, Space or Enter; false for any other key.
    bool HandleKey(int key);
    // Shows or hides the frame after a change of keyboard use.
    void RefreshFocusFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPoint cell_;
    QRect frame_;
};

}  // namespace rondelo
