// A control that shows a picture owned by someone else, who paints on it and names the changed
// area.
#pragma once

#include <QImage>
#include <QWidget>

namespace rondelo {

class PictureView : public QWidget {
    Q_OBJECT
public:
    // `picture` must outlive the control; it is shown as it is at each repaint.
    PictureView(QWidget* parent, const QImage& picture);

signals:
    // Any button, at a pixel of the picture; the second press of a double click counts too.
    void pressed(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QImage& picture_;
};

}  // namespace rondelo
