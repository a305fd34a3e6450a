// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFrames.h"

#include <QLabel>

#include "GameEngine.h"
#include "PanelControls.h"
#include "controls/ImageButton.h"

namespace rondelo {

// Gathers the controls of the large and small frames once and opens and closes those frames for
// the panels. The constructor copies the frame controls out of PanelControls into c_, and buttons_
// is built from c_. This works only because c_ is declared before buttons_, so it is filled first.
// Each Open method shows a frame, then sets its caption or text through ShowText, which looks the
// text up at that moment. The matching Hide and Close methods hide the buttons first and then the
// frame parts. FrameVisible is the test that key handling uses to see whether any panel is
// showing.
PanelFrames::PanelFrames(const PanelControls& controls, const SpriteSet& sprites,
                         const TextTable& texts, GameEngine& engine,
                         std::function<std::optional<ButtonFamily>()> infookFamily)
    : controls_(controls),
      sprites_(sprites),
      texts_(texts),
      engine_(engine),
      c_{.Okno1 = controls.Get<ImageButton>(PanelControl::Okno1),
         .infook = controls.Get<ImageButton>(PanelControl::infook),
         .ScoreDelete = controls.Get<ImageButton>(PanelControl::ScoreDelete),
         .ScoreOK = controls.Get<ImageButton>(PanelControl::ScoreOK),
         .DeleteSave = controls.Get<ImageButton>(PanelControl::DeleteSave),
         .oknocaption = controls.Get<QLabel>(PanelControl::oknocaption),
         .okno2 = controls.Get<ImageButton>(PanelControl::okno2),
         .okno2caption = controls.Get<QLabel>(PanelControl::okno2caption),
         .okno2tekst = controls.Get<QLabel>(PanelControl::okno2tekst),
         .NewScoreOK = controls.Get<ImageButton>(PanelControl::NewScoreOK),
         .okno2ok = controls.Get<ImageButton>(PanelControl::okno2ok),
         .okno2anuluj = controls.Get<ImageButton>(PanelControl::okno2anuluj)},
      buttons_(c_, sprites, texts, std::move(infookFamily)) {
    // Every control declared with kind Button is handed to buttons_; declarations of other kinds
    // are skipped.
    for (const ControlDeclaration& declaration : PanelControlDeclarations()) {
        if (declaration.kind == ControlKind::Button)
            buttons_.Attach(controls.Get<ImageButton>(declaration.control));
    }
}

// In the order of FrameButton.
ImageButton* PanelFrames::Button(FrameButton button) const {
    // The index follows FrameButton's values: None is 0 and maps to null, so ScoreOK (4) reads
    // c_.ScoreOK. A new enumerator needs an entry at the same position here. DeleteSave has no
    // FrameButton and is not listed.
    ImageButton* const buttons[] = {nullptr,    c_.okno2ok,     c_.okno2anuluj, c_.NewScoreOK,
                                    c_.ScoreOK, c_.ScoreDelete, c_.infook};
    return buttons[static_cast<size_t>(button)];
}

bool PanelFrames::FrameVisible() const {
    // isHidden reports each frame's own shown or hidden state regardless of its parent, unlike
    // isVisible.
    return !c_.Okno1->isHidden() || !c_.okno2->isHidden();
}

QWidget* PanelFrames::Window() const {
    // The window is taken as the parent of the large frame.
    return c_.Okno1->parentWidget();
}

QString PanelFrames::Text(TextId id) const {
    return TextAt(texts_, id);
}

void PanelFrames::ShowText(QLabel* label, TextId id) {
    // The text is fetched on each call, so a language change between two openings shows up.
    label->setText(Text(id));
    label->show();
}

void PanelFrames::OpenLarge(TextId caption) {
    c_.Okno1->show();
    ShowText(c_.oknocaption, caption);
}

void PanelFrames::ShowLargeButtons() {
    buttons_.Show(c_.ScoreOK);
    buttons_.Show(c_.ScoreDelete);
}

void PanelFrames::SetLargeButtonsEnabled(bool enabled) {
    buttons_.SetEnabled(c_.ScoreDelete, enabled);
    buttons_.SetEnabled(c_.ScoreOK, enabled);
}

// Hides only the frame and its caption; the buttons stay, so callers pick the variant that also
// hides theirs.
void PanelFrames::HideLarge() {
    c_.Okno1->hide();
    c_.oknocaption->hide();
}

void PanelFrames::HideLargeWithButtons() {
    HideLarge();
    c_.ScoreOK->hide();
    c_.ScoreDelete->hide();
}

void PanelFrames::HideLargeWithInfook() {
    HideLarge();
    c_.infook->hide();
}

void PanelFrames::OpenQuestion(TextId caption, TextId text) {
    // Both question buttons are shown before the frame opens; the caption and the text follow.
    buttons_.Show(c_.okno2ok);
    buttons_.Show(c_.okno2anuluj);
    OpenSmall(caption);
    ShowText(c_.okno2tekst, text);
}

void PanelFrames::OpenNote(TextId caption, TextId text) {
    buttons_.Show(c_.NewScoreOK);
    OpenSmall(caption);
    ShowText(c_.okno2tekst, text);
}

// Leaves the text label and the buttons to the caller.
void PanelFrames::OpenSmall(TextId caption) {
    c_.okno2->show();
    ShowText(c_.okno2caption, caption);
}

void PanelFrames::Okno2P1klik() {
    c_.okno2ok->hide();
    c_.okno2anuluj->hide();
    HideSmall();
}

void PanelFrames::CloseNote() {
    c_.NewScoreOK->hide();
    HideSmall();
}

// Also hides the text label, even when OpenSmall alone opened the frame without it.
void PanelFrames::HideSmall() {
    c_.okno2->hide();
    c_.okno2caption->hide();
    c_.okno2tekst->hide();
}

void PanelFrames::Resume() {
    // Pauza(false) lets the engine run again.
    engine_.Pauza(false);
}

}  // namespace rondelo
