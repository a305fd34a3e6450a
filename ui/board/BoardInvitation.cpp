// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardInvitation.h"

#include <QMouseEvent>
#include <QPainter>

namespace rondelo {

namespace {

constexpr QColor TextBlue(0, 0, 255);
constexpr QColor PlaqueFill(234, 234, 255);  // the name boxes' background
constexpr int Margin = 12;                   // between the board's edge and the plaque
constexpr int Padding = 10;                  // between the plaque's edge and the text
constexpr int PaddingDown = 8;
constexpr qreal Corner = 8;
constexpr int Flags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

BoardInvitation::BoardInvitation(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Invitation"));
    setTextFormat(Qt::PlainText);  // the text comes from a language file
    setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    font.setBold(true);
    font.setItalic(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    setFont(font);
}

// A long translation wraps within the board rather than leave it.
QRect BoardInvitation::TextArea() const {
    const QRect room = rect().adjusted(Margin + Padding, 0, -Margin - Padding, 0);
    return fontMetrics().boundingRect(room, Flags, text());
}

QRect BoardInvitation::Plaque() const {
    return TextArea().adjusted(-Padding, -PaddingDown, Padding, PaddingDown);
}

// Only the plaque is drawn: the empty grid shows around it.
void BoardInvitation::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(TextBlue, 1.5));
    painter.setBrush(PlaqueFill);
    painter.drawRoundedRect(QRectF(Plaque()).adjusted(0.75, 0.75, -0.75, -0.75), Corner, Corner);
    painter.drawText(TextArea(), Flags, text());
}

void BoardInvitation::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace rondelo
