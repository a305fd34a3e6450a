#include "OptionsPanel.h"

namespace rondelo {

void OptionsPanel::Build() {
    // The panel has no controls of its own yet: only the frame, its caption and its buttons.
}

void OptionsPanel::Open(PanelState /*state*/) {
    frames_.OpenLarge(TextId::OptionsCaption);
    frames_.ShowLargeButtons();
}

// Applying the chosen options comes with the options controls.
void OptionsPanel::OkClicked() {
    UkryjUstawienia();
}

void OptionsPanel::CancelClicked() {
    UkryjUstawienia();
}

void OptionsPanel::UkryjUstawienia() {
    frames_.HideLargeWithButtons();
    frames_.Resume();
}

}  // namespace rondelo
