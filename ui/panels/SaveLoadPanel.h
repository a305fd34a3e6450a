// The load and save panels in the large frame, with their overwrite question and the note on a
// file that is no saved game.
#pragma once

#include "PanelFrames.h"

namespace rondelo {

class SaveLoadPanel : public PanelFamily {
public:
    SaveLoadPanel(PanelFrames& frames, PanelFlow& flow) : frames_(frames), flow_(flow) {}

    // The panel's own controls, each at its place in the stacking order: the rows and arrows
    // above the options controls, SaveAs above the small frame, the name box above everything.
    void BuildRows();
    void BuildSaveAs();
    void BuildNameEdit();

    void Open(PanelState state) override;
    void LoadCancelled();       // infook of the load panel
    void SaveCancelled();       // ScoreDelete of the save panel
    void OverwriteConfirmed();  // okno2ok
    void OverwriteCancelled();  // okno2anuluj
    void NotASaveFileClosed();  // NewScoreOK

private:
    void CloseOverwriteQuestion();
    void UkryjZapisz();

    PanelFrames& frames_;
    PanelFlow& flow_;
};

}  // namespace rondelo
