// SPDX-License-Identifier: GPL-3.0-or-later
// What to do on the empty board before the first game: one line on a plaque in its middle. It
// lies over the whole board, so a left press anywhere on the board starts a game as New Game
// does.
#pragma once

#include <QLabel>

namespace rondelo {

class BoardInvitation : public QLabel {
    Q_OBJECT
public:
    explicit BoardInvitation(QWidget* parent);

    // The plaque with the text as it is drawn, in the control's pixels.
    QRect Plaque() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect TextArea() const;
};

}  // namespace rondelo
