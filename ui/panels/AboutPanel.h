// The About panel in the large frame, closed by infook.
#pragma once

#include "PanelFrames.h"

namespace rondelo {

class AboutPanel : public PanelFamily {
public:
    explicit AboutPanel(PanelFrames& frames) : frames_(frames) {}

    // Creates the panel's own controls; called at their place in the stacking order, just above
    // Okno1 and infook.
    void Build();

    void Open(PanelState state) override;
    void OkClicked();  // infook

private:
    void InfoClose();

    PanelFrames& frames_;
};

}  // namespace rondelo
