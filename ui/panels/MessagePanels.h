// SPDX-License-Identifier: GPL-3.0-or-later
// The questions and notes of the small frame that belong to the game itself: new game, close,
// game over, and the help page that is missing or cannot be opened.
#pragma once

#include "PanelFrames.h"

namespace rondelo {

class MessagePanels : public PanelFamily {
public:
    MessagePanels(PanelFrames& frames, PanelFlow& flow) : frames_(frames), flow_(flow) {}

    void Open(PanelState state) override;
    // The note of psHelpMissing, telling that the page at `path` exists but nothing opened it.
    void OpenHelpCannotOpen(const QString& path);
    void QuestionOk();
    void QuestionCancel();
    void NoteOk();

private:
    PanelFrames& frames_;
    PanelFlow& flow_;
};

}  // namespace rondelo
