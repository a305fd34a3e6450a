#include "SaveLoadPanel.h"

#include "controls/ImageButton.h"

namespace rondelo {

// The panels have no controls of their own yet: only the frame, its caption and its buttons.
void SaveLoadPanel::BuildRows() {}
void SaveLoadPanel::BuildSaveAs() {}
void SaveLoadPanel::BuildNameEdit() {}

void SaveLoadPanel::Open(PanelState state) {
    switch (state) {
        case psLoadGame:
            frames_.OpenLarge(TextId::LoadGameCaption);
            frames_.Buttons().Show(frames_.Controls().infook);
            break;
        case psSaveGame:
            frames_.OpenLarge(TextId::SaveGameCaption);
            frames_.ShowLargeButtons();
            break;
        case psConfirmOverwrite:
            frames_.OpenQuestion(TextId::Error, TextId::OverwriteQuestion);
            frames_.SetLargeButtonsEnabled(false);
            break;
        case psNotASaveFile:
            frames_.OpenNote(TextId::Error, TextId::NotASaveFile);
            frames_.Controls().infook->setEnabled(false);
            break;
        default:
            break;
    }
}

void SaveLoadPanel::LoadCancelled() {
    frames_.HideLarge();
    frames_.Controls().infook->hide();
    frames_.Resume();
}

void SaveLoadPanel::SaveCancelled() {
    UkryjZapisz();
}

// Writing the game and closing the save panel come with the saved games.
void SaveLoadPanel::OverwriteConfirmed() {
    CloseOverwriteQuestion();
    flow_.SetState(psSaveGame);
}

void SaveLoadPanel::OverwriteCancelled() {
    flow_.SetState(psSaveGame);
    CloseOverwriteQuestion();
}

void SaveLoadPanel::NotASaveFileClosed() {
    frames_.CloseNote();
    frames_.Controls().infook->setEnabled(true);
    flow_.SetState(psLoadGame);
}

void SaveLoadPanel::CloseOverwriteQuestion() {
    frames_.Okno2P1klik();
    frames_.SetLargeButtonsEnabled(true);
}

void SaveLoadPanel::UkryjZapisz() {
    frames_.HideLargeWithButtons();
    frames_.Resume();
}

}  // namespace rondelo
