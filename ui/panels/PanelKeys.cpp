#include "PanelKeys.h"

namespace rondelo {

// A note and the About box have one button, which also stands for Escape. The high-score list's
// second button deletes the table, so Escape there closes the list. The new-score entry has no
// way out but its OK, and the load panel chooses its file by its own rows.
PanelKeyButtons KeyButtons(const FrameControls& c, PanelState state) {
    switch (state) {
        case psConfirmNewGame:
        case psConfirmClose:
        case psGameOver:
        case psConfirmDeleteScores:
        case psConfirmOverwrite:
            return {c.okno2ok, c.okno2anuluj};
        case psHelpMissing:
        case psNotASaveFile:
            return {c.NewScoreOK, c.NewScoreOK};
        case psNewHighscore:
            return {c.NewScoreOK, nullptr};
        case psHighscores:
            return {c.ScoreOK, c.ScoreOK};
        case psOptions:
        case psSaveGame:
            return {c.ScoreOK, c.ScoreDelete};
        case psAbout:
            return {c.infook, c.infook};
        case psLoadGame:
            return {nullptr, c.infook};
        default:
            return {};
    }
}

}  // namespace rondelo
