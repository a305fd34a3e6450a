// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFrames.h"

#include <QLabel>

#include "GameEngine.h"
#include "PanelGeometry.h"
#include "PanelWidgets.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace geo = panel_geometry;

PanelFrames::PanelFrames(QWidget& window, const SpriteSet& sprites, const TextTable& texts,
                         GameEngine& engine,
                         std::function<std::optional<ButtonFamily>()> infookFamily)
    : window_(window),
      sprites_(sprites),
      texts_(texts),
      engine_(engine),
      buttons_(c_, sprites, texts, std::move(infookFamily)) {}

void PanelFrames::BuildLargeFrame() {
    c_.Okno1 = MakeFrame(&window_, "Okno1", u"okienko", geo::Okno1);
    c_.infook = MakeButton(&window_, "infook", geo::infook);
    buttons_.Attach(c_.infook);
}

void PanelFrames::BuildLargeButtons() {
    c_.ScoreDelete = MakeButton(&window_, "ScoreDelete", geo::ScoreDelete);
    c_.ScoreOK = MakeButton(&window_, "ScoreOK", geo::ScoreOK);
    c_.DeleteSave = MakeButton(&window_, "DeleteSave", geo::DeleteSave);
    for (ImageButton* button : {c_.ScoreDelete, c_.ScoreOK, c_.DeleteSave}) buttons_.Attach(button);
}

void PanelFrames::BuildCaptionAndSmallFrame() {
    QWidget* w = &window_;
    c_.oknocaption = MakeCaption(w, "oknocaption", geo::oknocaption);
    c_.okno2 = MakeFrame(w, "okno2", u"okienko2", geo::okno2);
    c_.okno2caption = MakeCaption(w, "okno2caption", geo::okno2caption);
    c_.okno2tekst =
        MakeLabel(w, "okno2tekst", geo::okno2tekst, ArialPixels(21, false, false), Qt::AlignCenter);
    c_.okno2tekst->setWordWrap(true);
    c_.NewScoreOK = MakeButton(w, "NewScoreOK", geo::NewScoreOK);
    c_.okno2ok = MakeButton(w, "okno2ok", geo::okno2ok);
    c_.okno2anuluj = MakeButton(w, "okno2anuluj", geo::okno2anuluj);
    for (ImageButton* button : {c_.NewScoreOK, c_.okno2ok, c_.okno2anuluj}) buttons_.Attach(button);
}

// In the order of FrameButton.
ImageButton* PanelFrames::Button(FrameButton button) const {
    ImageButton* const buttons[] = {nullptr,    c_.okno2ok,     c_.okno2anuluj, c_.NewScoreOK,
                                    c_.ScoreOK, c_.ScoreDelete, c_.infook};
    return buttons[static_cast<size_t>(button)];
}

bool PanelFrames::FrameVisible() const {
    return !c_.Okno1->isHidden() || !c_.okno2->isHidden();
}

QString PanelFrames::Text(TextId id) const {
    return TextAt(texts_, id);
}

void PanelFrames::ShowText(QLabel* label, TextId id) {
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

void PanelFrames::HideSmall() {
    c_.okno2->hide();
    c_.okno2caption->hide();
    c_.okno2tekst->hide();
}

void PanelFrames::Resume() {
    engine_.Pauza(false);
}

}  // namespace rondelo
