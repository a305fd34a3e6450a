// The options panel in the large frame: sounds, the preview, the number of colours, the language.
#pragma once

#include "PanelFrames.h"

namespace rondelo {

class OptionsPanel : public PanelFamily {
public:
    explicit OptionsPanel(PanelFrames& frames) : frames_(frames) {}

    // Creates the panel's own controls; called at their place in the stacking order, above the
    // high-score list and below the saved-game rows.
    void Build();

    void Open(PanelState state) override;
    void OkClicked();      // ScoreOK
    void CancelClicked();  // ScoreDelete

private:
    void UkryjUstawienia();

    PanelFrames& frames_;
};

}  // namespace rondelo
