// SPDX-License-Identifier: GPL-3.0-or-later
// The panel state machine, one row per panel: which family opens it, what its OK and Cancel
// buttons do, and how Enter and Escape answer. The pointer over a frame button lights it as the
// row's OK or Cancel; infook, the one button of two panels, is whichever its row makes it.
// A new panel is one row here and its family's steps.
#pragma once

#include <tuple>

#include "PanelFrames.h"
#include "PanelState.h"

namespace rondelo {

class AboutPanel;
class HighScorePanels;
class MessagePanels;
class OptionsPanel;
class SaveLoadPanel;

// The families a row's steps run in.
using PanelFamilies =
    std::tuple<MessagePanels*, HighScorePanels*, OptionsPanel*, AboutPanel*, SaveLoadPanel*>;
using PanelStep = void (*)(const PanelFamilies&);

// A frame button and what it does while the row's panel is open.
struct PanelAnswer {
    FrameButton button = FrameButton::None;
    PanelStep step = nullptr;
};

// Which answer a key gives: none (the key goes on to the controls), OK's or Cancel's.
enum class KeyAnswer : uint8_t { PassOn, Ok, Cancel };

struct PanelRow {
    PanelState state;
    PanelStep open;
    PanelAnswer ok;
    PanelAnswer cancel;
    KeyAnswer enter;
    KeyAnswer escape;
};

// The row of `state`; null for a code no panel has.
const PanelRow* RowOf(PanelState state);

}  // namespace rondelo
