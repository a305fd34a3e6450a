#include "AboutPanel.h"

#include "controls/ImageButton.h"

namespace rondelo {

void AboutPanel::Build() {
    // The panel has no controls of its own yet: only the frame, its caption and infook.
}

void AboutPanel::Open(PanelState /*state*/) {
    frames_.OpenLarge(TextId::AboutCaption);
    frames_.Buttons().Show(frames_.Controls().infook);
}

void AboutPanel::OkClicked() {
    InfoClose();
    frames_.Resume();
}

void AboutPanel::InfoClose() {
    frames_.HideLarge();
    frames_.Controls().infook->hide();
}

}  // namespace rondelo
