// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessagePanels.h"

namespace rondelo {

void MessagePanels::Open(PanelState state) {
    switch (state) {
        case psConfirmNewGame:
            frames_.OpenQuestion(TextId::Confirmation, TextId::NewGameQuestion);
            break;
        case psConfirmClose:
            frames_.OpenQuestion(TextId::Confirmation, TextId::CloseQuestion);
            break;
        case psGameOver:
            frames_.OpenQuestion(TextId::Confirmation, TextId::GameOverQuestion);
            break;
        case psHelpMissing:
            frames_.OpenNote(TextId::Error, TextId::HelpMissing);
            break;
        default:
            break;
    }
}

void MessagePanels::QuestionOk() {
    const PanelContext& ctx = frames_.Context();
    if (flow_.State() == psConfirmClose) {
        ctx.closeGame();
        return;
    }
    frames_.Okno2P1klik();
    if (flow_.State() == psGameOver) ctx.setToolbarEnabled(true);
    ctx.engine->NowaGra();
}

void MessagePanels::QuestionCancel() {
    frames_.Okno2P1klik();
    if (flow_.State() == psGameOver) {
        // No resume: the final position stays on view and only the toolbar works.
        frames_.Context().setToolbarEnabled(true);
    } else {
        frames_.Resume();
    }
}

void MessagePanels::NoteOk() {
    frames_.CloseNote();
    frames_.Resume();
}

}  // namespace rondelo
