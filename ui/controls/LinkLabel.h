// SPDX-License-Identifier: GPL-3.0-or-later
// A label that reports the pointer and clicks on it, for text that works as a link.
#pragma once

#include <QLabel>

namespace rondelo {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();  // press and release on the label
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace rondelo
