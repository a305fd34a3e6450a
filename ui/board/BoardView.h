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
    // Space on `cell`, for assistive tools: the keyboard cell moves there and the board is pressed.
    void PressCell(QPoint cell);
    // The keyboard cell goes to `cell` (on the board), as the arrows take it.
    void MoveKeyboardCell(QPoint cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Assistive tools hear of the keyboard cell as the focused cell of the board.
    void ReportFocusedCell();

    QPoint cell_;
    QRect frame_;
};

}  // namespace rondelo
