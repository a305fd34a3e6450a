// SPDX-License-Identifier: GPL-3.0-or-later
// A label that reports the pointer and clicks on it, for text that works as a link. Tab reaches
// it; Enter or Space opens it as a click does.
#pragma once

#include <QLabel>

namespace rondelo {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

signals:
    void clicked();  // press and release on the label
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace rondelo
