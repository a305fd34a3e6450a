// SPDX-License-Identifier: GPL-3.0-or-later
// What the panels ask of the window around them: the only ways from a panel back to the window.
#pragma once

#include "Sound.h"

namespace rondelo {

class PanelHost {
public:
    virtual void GrajDzwiek(Sound sound) = 0;
    virtual void SetToolbarEnabled(bool enabled) = 0;
    // OK of the close question: the score table is written and the program ends.
    virtual void CloseGame() = 0;
    // The options just made active, shown: the preview as the game now has it, and the captions
    // and hints in the active language.
    virtual void ShowActiveOptions() = 0;

protected:
    ~PanelHost() = default;
};

}  // namespace rondelo
