// SPDX-License-Identifier: GPL-3.0-or-later
// How a control stands among the others, said once where it is made: what it is beyond its
// class, the panel frame it is drawn in, the label that names it and the label over its group.
// Assistive tools learn a control's place from this alone, never from its name.
#pragma once

#include <QMetaType>
#include <cstdint>

class QWidget;

namespace rondelo {

enum class ControlPart : uint8_t {
    Plain,        // nothing beyond its class
    PanelFrame,   // a frame picture the panels are drawn in
    FrameText,    // the question or note its frame shows
    Score,        // the number of the score
    NextColours,  // the preview of the colours to come
    ScoreTable,   // the high-score list
    Decoration,   // drawn, but part of another control (the points beside the names)
    SavedGame,    // a row of the saved games
};

struct ControlLinks {
    ControlPart part = ControlPart::Plain;
    QWidget* frame = nullptr;  // the panel frame it is drawn in, or null
    QWidget* label = nullptr;  // the label that names it, or null
    QWidget* group = nullptr;  // the label over its group, or null
};

void SetLinks(QWidget& control, const ControlLinks& links);
// Plain, with no frame or label, for a control nobody linked.
ControlLinks LinksOf(const QWidget& control);

}  // namespace rondelo

Q_DECLARE_METATYPE(rondelo::ControlLinks)
