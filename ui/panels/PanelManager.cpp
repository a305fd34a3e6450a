// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelManager.h"

#include "controls/ImageButton.h"

namespace rondelo {

PanelManager::PanelManager(const PanelContext& context)
    : frames_(context, [this] { return PanelState_; }),
      messages_(frames_, *this),
      highScores_(frames_, *this),
      options_(frames_),
      about_(frames_),
      saveLoad_(frames_, *this),
      focus_(
          context.window, *context.sprites,
          [this] { return !frames_.Controls().okno2->isHidden(); },
          [this] { return !frames_.Controls().Okno1->isHidden(); }) {
    const std::pair<PanelState, PanelFamily*> opens[] = {
        {psConfirmNewGame, &messages_},
        {psHighscores, &highScores_},
        {psNewHighscore, &highScores_},
        {psOptions, &options_},
        {psAbout, &about_},
        {psHelpMissing, &messages_},
        {psConfirmClose, &messages_},
        {psGameOver, &messages_},
        {psConfirmDeleteScores, &highScores_},
        {psNotASaveFile, &saveLoad_},
        {psLoadGame, &saveLoad_},
        {psSaveGame, &saveLoad_},
        {psConfirmOverwrite, &saveLoad_},
    };
    for (const auto& [state, family] : opens) families_[state] = family;
    BuildInStackingOrder();
    focus_.Collect();
    ConnectClicks();
    keys_.Watch(context.window, saveLoad_.NameEdit(), highScores_.NameEdit());
}

// Later controls lie above earlier ones, and the edit boxes above them all: the small frame
// covers a large panel's controls built before it, but not the large frame's buttons (row 422,
// below the small frame) nor anything built after it.
void PanelManager::BuildInStackingOrder() {
    frames_.BuildLargeFrame();
    about_.Build();
    frames_.BuildLargeButtons();
    highScores_.BuildList();
    options_.Build();
    saveLoad_.BuildRows();
    frames_.BuildCaptionAndSmallFrame();
    highScores_.BuildNameText();
    saveLoad_.BuildSaveAs();
    saveLoad_.BuildNameEdit();
    highScores_.BuildNameEdit();
}

void PanelManager::ConnectClicks() {
    const FrameControls& c = frames_.Controls();
    const std::pair<ImageButton*, void (PanelManager::*)()> clicks[] = {
        {c.okno2ok, &PanelManager::okno2okClick},
        {c.okno2anuluj, &PanelManager::okno2anulujClick},
        {c.NewScoreOK, &PanelManager::NewScoreOKClick},
        {c.ScoreOK, &PanelManager::ScoreOKClick},
        {c.ScoreDelete, &PanelManager::ScoreDeleteClick},
        {c.infook, &PanelManager::infookClick},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &ImageButton::clicked, this, [this, h = handler] { Answer(h); });
}

void PanelManager::Answer(void (PanelManager::*handler)()) {
    (this->*handler)();
    focus_.Settle();
}

void PanelManager::PokazOkno() {
    if (PanelState_ >= families_.size()) return;
    families_[PanelState_]->Open(PanelState_);
    focus_.Settle();
}

void PanelManager::ShowHelpCannotOpen(const QString& path) {
    PanelState_ = psHelpMissing;
    messages_.OpenHelpCannotOpen(path);
    focus_.Settle();
}

void PanelManager::RouteHover(QWidget* control, bool entered) {
    if (frames_.Buttons().Hover(control, entered)) return;
    for (PanelFamily* family : families_) {
        if (family->Hover(control, entered)) return;
    }
}

// Each handler plays the click and hands the open panel's row to its family.
void PanelManager::okno2okClick() {
    frames_.Context().playSound("klik");
    switch (PanelState_) {
        case psConfirmNewGame:
        case psConfirmClose:
        case psGameOver:
            messages_.QuestionOk();
            break;
        case psConfirmDeleteScores:
            highScores_.DeleteConfirmed();
            break;
        case psConfirmOverwrite:
            saveLoad_.OverwriteConfirmed();
            break;
        default:
            break;
    }
}

void PanelManager::okno2anulujClick() {
    frames_.Context().playSound("klik");
    switch (PanelState_) {
        case psConfirmNewGame:
        case psConfirmClose:
        case psGameOver:
            messages_.QuestionCancel();
            break;
        case psConfirmDeleteScores:
            highScores_.DeleteCancelled();
            break;
        case psConfirmOverwrite:
            saveLoad_.OverwriteCancelled();
            break;
        default:
            break;
    }
}

void PanelManager::NewScoreOKClick() {
    frames_.Context().playSound("klik");
    switch (PanelState_) {
        case psHelpMissing:
            messages_.NoteOk();
            break;
        case psNotASaveFile:
            saveLoad_.NotASaveFileClosed();
            break;
        default:
            highScores_.NameEntered();
            break;
    }
}

void PanelManager::ScoreOKClick() {
    frames_.Context().playSound("klik");
    switch (PanelState_) {
        case psHighscores:
            highScores_.ListOk();
            break;
        case psOptions:
            options_.OkClicked();
            break;
        case psSaveGame:
            saveLoad_.SaveOk();
            break;
        default:
            break;
    }
}

void PanelManager::ScoreDeleteClick() {
    frames_.Context().playSound("klik");
    switch (PanelState_) {
        case psHighscores:
            highScores_.DeleteAsked();
            break;
        case psOptions:
            options_.CancelClicked();
            break;
        case psSaveGame:
            saveLoad_.SaveCancelled();
            break;
        default:
            break;
    }
}

void PanelManager::infookClick() {
    frames_.Context().playSound("klik");
    switch (PanelState_) {
        case psAbout:
            about_.OkClicked();
            break;
        default:
            saveLoad_.LoadCancelled();
            break;
    }
}

}  // namespace rondelo
