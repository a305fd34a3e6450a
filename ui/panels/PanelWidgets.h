// SPDX-License-Identifier: GPL-3.0-or-later
// Makers of the panel controls: each is created hidden, named after its control and placed.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringView>
#include <Qt>

class QLabel;
class QLineEdit;
class QWidget;

namespace rondelo {

class ImageButton;
class LinkLabel;

// Set on every control a panel shows, so assistive tools can group them under their panel.
inline constexpr char PanelControlProperty[] = "rondeloPanelControl";

// Arial at a size in pixels, drawn antialiased.
QFont ArialPixels(int pixelSize, bool bold, bool italic);

// A panel's frame, drawn from the bands of a large picture; and a small picture, both with the
// colour of their bottom-left pixel left out.
ImageButton* MakeFrame(QWidget* window, const char* name, QStringView asset, const QRect& geometry);
ImageButton* MakePicture(QWidget* window, const char* name, QStringView asset,
                         const QRect& geometry);
ImageButton* MakeButton(QWidget* window, const char* name, const QRect& geometry);
QLabel* MakeLabel(QWidget* window, const char* name, const QRect& geometry, const QFont& font,
                  Qt::Alignment alignment);
// The same for a label of a class of its own, made by the caller as a child of the window.
QLabel* SetUpLabel(QLabel* label, const char* name, const QRect& geometry, const QFont& font,
                   Qt::Alignment alignment);
// A link: underlined, as wide as its text.
LinkLabel* MakeLink(QWidget* window, const char* name, const QRect& geometry, const QString& text);
// A frame caption: white italic text, centred.
QLabel* MakeCaption(QWidget* window, const char* name, const QRect& geometry);
// An edit box with the panels' flat, lowered look.
QLineEdit* MakeEdit(QWidget* window, const char* name, const QRect& geometry, int maxLength);
}  // namespace rondelo
