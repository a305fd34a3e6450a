// SPDX-License-Identifier: GPL-3.0-or-later
// Every tooltip of the game: a silver column with the hint icon, then the text in bold black Arial
// on white, a line for each line of the text (a line too wide for the screen wraps). Shown
// without taking the focus and kept whole on the screen.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

namespace rondelo {

class TGraphicHintWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int IconColumn = 26;  // extra width for the icon column
    static constexpr int ExtraHeight = 14;
    static constexpr int PointerHeight = 20;  // the tip opens this far below the pointer
    static constexpr int MaxTextWidth = 600;  // a longer line wraps

    explicit TGraphicHintWindow(QWidget* parent = nullptr);

    void SetIcon(const QImage& icon) { icon_ = icon; }
    const QString& Caption() const { return caption_; }

    // Where a tooltip for `text` would go before the icon column is added: below the pointer,
    // just large enough for the text.
    QRect ProposedBounds(QPoint pointer, const QString& text) const;
    // Shows `text`, growing `bounds` for the icon column and pulling it onto the screen.
    void ActivateHint(QRect bounds, const QString& text);
    // Where the text is laid out and drawn, as TextFlags say: right of the icon column.
    QRect TextRect() const;
    static constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage icon_;
    QString caption_;
};

}  // namespace rondelo
