// Which frame button Enter and Escape stand for in each panel: Enter its OK, Escape its Cancel.
#pragma once

#include "PanelFrames.h"

namespace rondelo {

struct PanelKeyButtons {
    ImageButton* ok = nullptr;      // Enter; null: the panel handles Enter itself or not at all
    ImageButton* cancel = nullptr;  // Escape; null: the panel cannot be cancelled
};

PanelKeyButtons KeyButtons(const FrameControls& controls, PanelState state);

}  // namespace rondelo
