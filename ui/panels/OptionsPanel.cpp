// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsPanel.h"

#include <QLabel>
#include <algorithm>

#include "GameEngine.h"
#include "PanelControls.h"
#include "PanelFlow.h"
#include "PanelFrames.h"
#include "PanelHost.h"
#include "PlayerFiles.h"
#include "controls/ImageButton.h"
#include "sprites/SpriteSet.h"

namespace rondelo {

namespace {

// The boxes: each ticks an option of its own.
template <class Action>
void ForEachBox(Action action) {
    for (const ControlDeclaration& declaration : PanelControlDeclarations()) {
        if (declaration.option) action(declaration);
    }
}

}  // namespace

OptionsPanel::OptionsPanel(PanelFrames& frames, PanelFlow& flow, GameEngine& engine,
                           PanelHost& host, PlayerFiles& files,
                           const std::vector<std::string>& languages)
    : frames_(frames),
      flow_(flow),
      engine_(engine),
      host_(host),
      files_(files),
      languages_(languages),
      Ilek1(frames.All().Get<ImageButton>(PanelControl::Ilek1)),
      ilek2(frames.All().Get<ImageButton>(PanelControl::ilek2)),
      Ilek3(frames.All().Get<ImageButton>(PanelControl::Ilek3)),
      langb(frames.All().Get<ImageButton>(PanelControl::langb)),
      langn(frames.All().Get<ImageButton>(PanelControl::langn)),
      optlang(frames.All().Get<QLabel>(PanelControl::optlang)) {
    ConnectControls();
}

ImageButton* OptionsPanel::Box(const ControlDeclaration& box) const {
    return frames_.All().Get<ImageButton>(box.control);
}

// The arrows act on press and release of any mouse button, not on a click.
void OptionsPanel::ConnectControls() {
    ForEachBox([this](const ControlDeclaration& box) {
        connect(Box(box), &ImageButton::clicked, this, [this, &box] { BoxClick(box); });
    });
    connect(Ilek1, &ImageButton::clicked, this, [this] { ColourClick(5); });
    connect(ilek2, &ImageButton::clicked, this, [this] { ColourClick(7); });
    connect(Ilek3, &ImageButton::clicked, this, [this] { ColourClick(9); });
    connect(langb, &ImageButton::mouseDown, this, &OptionsPanel::langbMouseDown);
    connect(langb, &ImageButton::mouseUp, this, &OptionsPanel::langbMouseUp);
    connect(langn, &ImageButton::mouseDown, this, &OptionsPanel::langnMouseDown);
    connect(langn, &ImageButton::mouseUp, this, &OptionsPanel::langnMouseUp);
}

// Every opening starts again from the active options.
void OptionsPanel::Open() {
    frames_.OpenLarge(TextId::OptionsCaption);
    frames_.ShowLargeButtons();
    const TGra& game = engine_.Game();
    PendingOptions_ = game;
    ForEachBox(
        [this](const ControlDeclaration& box) { TickBox(Box(box), PendingOptions_.*box.option); });
    // A count from a hand-edited file that is none of the three ticks no choice.
    const bool offered = IsOfferedColorCount(game.ColorCount);
    PendingOptions_.ColorCount = offered ? game.ColorCount : 0;
    ShowColourChoice();
    const auto found = std::find(languages_.begin(), languages_.end(), game.Language);
    languageIndex_ =
        found == languages_.end() ? 0 : static_cast<int32_t>(found - languages_.begin());
    ShowArrows();
    langb->setAccessibleName(frames_.Text(TextId::PreviousLanguage));
    langn->setAccessibleName(frames_.Text(TextId::NextLanguage));
    ShowLanguage(game.Language);
    frames_.All().Show(ControlGroup::Options);
}

void OptionsPanel::TickBox(ImageButton* box, bool ticked) {
    box->setPicture(frames_.Sprites().Check(ticked));
    box->setChecked(ticked);
}

void OptionsPanel::ShowColourChoice() {
    TickBox(Ilek1, PendingOptions_.ColorCount == 5);
    TickBox(ilek2, PendingOptions_.ColorCount == 7);
    TickBox(Ilek3, PendingOptions_.ColorCount == 9);
}

// The click follows the active sound option, not the pending one.
void OptionsPanel::BoxClick(const ControlDeclaration& box) {
    host_.GrajDzwiek(Sound::Klik);
    bool& ticked = PendingOptions_.*box.option;
    ticked = !ticked;
    TickBox(Box(box), ticked);
}

void OptionsPanel::ColourClick(int colours) {
    host_.GrajDzwiek(Sound::Klik);
    if (PendingOptions_.ColorCount == colours) return;
    PendingOptions_.ColorCount = colours;
    ShowColourChoice();
}

int OptionsPanel::LastLanguage() const {
    return static_cast<int>(languages_.size()) - 1;
}

// An arrow at its end is grey and stays so: no pressed picture, no step, no sound.
void OptionsPanel::langbMouseDown() {
    if (languageIndex_ > 0)
        langb->setPicture(frames_.Sprites().Arrow(ArrowDirection::Left, ArrowState::Pressed));
}

void OptionsPanel::langbMouseUp() {
    if (languageIndex_ > 0) StepLanguage(-1);
    ShowArrows();
}

void OptionsPanel::langnMouseDown() {
    if (languageIndex_ < LastLanguage())
        langn->setPicture(frames_.Sprites().Arrow(ArrowDirection::Right, ArrowState::Pressed));
}

void OptionsPanel::langnMouseUp() {
    if (languageIndex_ < LastLanguage()) StepLanguage(1);
    ShowArrows();
}

void OptionsPanel::StepLanguage(int step) {
    host_.GrajDzwiek(Sound::Klik);
    languageIndex_ += step;
    const std::string& name = languages_[languageIndex_];
    ShowLanguage(name);
    PendingOptions_.Language = name;
}

// The arrows say which language shows: a screen reader tells it as the arrow takes the keyboard,
// and again when a press changes it.
void OptionsPanel::ShowLanguage(const std::string& name) {
    const QString shown = QString::fromStdString(name);
    optlang->setText(shown);
    langb->setAccessibleDescription(shown);
    langn->setAccessibleDescription(shown);
}

void OptionsPanel::ShowArrows() {
    const SpriteSet& sprites = frames_.Sprites();
    const int index = languageIndex_;
    langb->setPicture(
        sprites.Arrow(ArrowDirection::Left, index > 0 ? ArrowState::Normal : ArrowState::Grey));
    langn->setPicture(sprites.Arrow(
        ArrowDirection::Right, index < LastLanguage() ? ArrowState::Normal : ArrowState::Grey));
}

GameOptions OptionsPanel::Chosen() const {
    GameOptions chosen = PendingOptions_;
    if (chosen.ColorCount == 0) chosen.ColorCount = engine_.Game().ColorCount;
    return chosen;
}

// A game over is no game in progress: its board is only on view.
bool OptionsPanel::EndsTheGame() const {
    return Chosen().ColorCount != engine_.Game().ColorCount && engine_.BoardHasBalls() &&
           !engine_.Game().GameOver;
}

void OptionsPanel::SaveSettings() {
    if (EndsTheGame()) {
        flow_.SetState(psConfirmColourChange);
        flow_.PokazOkno();
        return;
    }
    ApplyChoices();
}

// The file first: when it cannot be written the panel stays open and nothing changes.
void OptionsPanel::ApplyChoices() {
    const int32_t formerCount = engine_.Game().ColorCount;
    GameOptions stored = Chosen();
    // The file keeps the count the game plays with, never one it cannot play.
    stored.ColorCount = PlayedColorCount(stored.ColorCount);
    if (!files_.SaveSettings(stored)) return;
    const GameOptions chosen = Chosen();
    engine_.ApplyOptions(chosen);
    host_.ShowActiveOptions();
    UkryjUstawienia();
    if (engine_.Game().ColorCount != formerCount && engine_.BoardHasBalls()) engine_.NowaGra();
}

// The panel's own controls go while the question is open: the frame would leave bits of them
// showing above and below it.
void OptionsPanel::OpenColourQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::ColourChangeQuestion);
    frames_.SetLargeButtonsEnabled(false);
    frames_.All().Hide(ControlGroup::Options);
}

void OptionsPanel::ColourChangeConfirmed() {
    CloseColourQuestion();
    ApplyChoices();
}

void OptionsPanel::ColourChangeCancelled() {
    CloseColourQuestion();
}

void OptionsPanel::CloseColourQuestion() {
    frames_.Okno2P1klik();
    frames_.SetLargeButtonsEnabled(true);
    frames_.All().Show(ControlGroup::Options);
    flow_.SetState(psOptions);
}

void OptionsPanel::UkryjUstawienia() {
    frames_.HideLargeWithButtons();
    frames_.All().Hide(ControlGroup::Options);
    frames_.Resume();
}

}  // namespace rondelo
