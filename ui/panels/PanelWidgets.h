// SPDX-License-Identifier: GPL-3.0-or-later
// Makers of the panel controls: each is created hidden, named after its control and placed.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringView>
#include <Qt>

#include "controls/ControlLinks.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace rondelo {

class ImageButton;
class LinkLabel;
class RowLabel;

// Set on every control a panel shows, so assistive tools can group them under their panel.
inline constexpr char PanelControlProperty[] = "rondeloPanelControl";

// Arial at a size in pixels, drawn antialiased.
QFont ArialPixels(int pixelSize, bool bold, bool italic);

ImageButton* MakeFrame(QWidget* window, const char* name, QStringView asset, const QRect& geometry);
ImageButton* MakeButton(QWidget* window, const char* name, const QRect& geometry);
QLabel* MakeLabel(QWidget* window, const char* name, const QRect& geometry, const QFont& font,
                  Qt::Alignment alignment, const ControlLinks& links = {});
// Lines read one at a time from the keyboard, left-aligned from the top.
RowLabel* MakeRowLabel(QWidget* window, const char* name, const QRect& geometry, const QFont& font,
                       int rows, const ControlLinks& links = {});
// A link: underlined, as wide as its text.
LinkLabel* MakeLink(QWidget* window, const char* name, const QRect& geometry, const QString& text);
// A frame caption: white italic text, centred.
QLabel* MakeCaption(QWidget* window, const char* name, const QRect& geometry);
// An edit box with the panels' flat, lowered look, inside the frame of its panel (so assistive
// tools find it in the panel's dialog) and so above every control of the window; `geometry` is
// in window pixels.
QLineEdit* MakeEdit(QWidget* frame, const char* name, const QRect& geometry, int maxLength);
}  // namespace rondelo
