// SPDX-License-Identifier: GPL-3.0-or-later
// A label of lines that the keyboard reads one at a time: Tab reaches it, Up and Down (Home, End)
// move a frame from line to line, and assistive tools hear of the line reached as the focused
// row. A click never takes the keyboard. One line may be marked (the new score's): it lies on a
// framed band, and assistive tools hear it as the selected row.
#pragma once

#include <QLabel>

namespace rondelo {

class RowLabel : public QLabel {
    Q_OBJECT
public:
    RowLabel(int rows, QWidget* parent);

    int RowCount() const { return rows_; }
    int CurrentRow() const { return row_; }
    // Moves the keyboard to `row`, counted from 0; a row outside the label is the nearest one.
    void SetCurrentRow(int row);
    // The marked row, -1 for none.
    int MarkedRow() const { return marked_; }
    void SetMarkedRow(int row);
    // Where the line of `row` lies with its frame, in the label's pixels.
    QRect RowRect(int row) const;
    // The margin around the text that the frame lies in: the label is that much larger than its
    // text on every side.
    static int FrameMargin();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ReportFocusedRow();

    int rows_;
    int row_ = 0;
    int marked_ = -1;
};

}  // namespace rondelo
