// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGraphicHintWindow.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

namespace rondelo {

namespace {
constexpr QColor Silver(192, 192, 192);
constexpr QColor Grey(128, 128, 128);
constexpr int PointerGap = 4;   // between a tip above the pointer and the arrow's tip
constexpr int TextMarginX = 6;  // the platform's room around a tooltip's text
constexpr int TextMarginY = 2;
constexpr int IconSize = 20;
}  // namespace

TGraphicHintWindow::TGraphicHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    QFont tipFont = QToolTip::font();
    tipFont.setFamily(QStringLiteral("Arial"));
    tipFont.setBold(true);
    tipFont.setStyleStrategy(QFont::PreferAntialias);
    setFont(tipFont);
}

QRect TGraphicHintWindow::ProposedBounds(QPoint pointer, const QString& text) const {
    const QSize textSize =
        fontMetrics().boundingRect(QRect(0, 0, MaxTextWidth, 0), TextFlags, text).size();
    return QRect(pointer + QPoint(0, PointerHeight), textSize + QSize(TextMarginX, TextMarginY));
}

void TGraphicHintWindow::ActivateHint(QRect bounds, const QString& text) {
    caption_ = text;
    bounds.adjust(0, 0, IconColumn, ExtraHeight);
    const int width = bounds.width();
    const int height = bounds.height();
    int left = bounds.left();
    int top = bounds.top();
    const QScreen* screen = QGuiApplication::screenAt(bounds.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(left, top, width, height);
    if (top + height > desktop.top() + desktop.height())
        top = desktop.top() + desktop.height() - height;
    if (left + width > desktop.left() + desktop.width())
        left = desktop.left() + desktop.width() - width;
    if (left < desktop.left()) left = desktop.left();
    if (top < desktop.top()) top = desktop.top();
    // Pulled up over the pointer near the bottom edge, the tip would take the pointer from its
    // button and vanish at once: it goes above the pointer instead.
    const QPoint pointer = QCursor::pos();
    if (QRect(left, top, width, height).contains(pointer))
        top = std::max(desktop.top(), pointer.y() - PointerGap - height);
    setGeometry(left, top, width, height);
    show();
    raise();
    update();
}

void TGraphicHintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int h = height();
    painter.fillRect(rect(), Qt::white);
    // The column's bottom outline falls just outside the window.
    painter.fillRect(QRect(0, 0, 24, h + 1), Silver);
    painter.setPen(Grey);
    painter.drawLine(0, 0, 23, 0);
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(23, 0, 23, h);
    painter.drawImage(2, h / 2 - IconSize / 2, icon_);
    painter.setPen(Qt::black);
    painter.drawText(TextRect(), TextFlags, caption_);
}

QRect TGraphicHintWindow::TextRect() const {
    return QRect(IconColumn, 0, width() - IconColumn, height());
}

}  // namespace rondelo
