// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsPanel.h"

#include <QLabel>
#include <algorithm>

#include "GameEngine.h"
#include "PanelGeometry.h"
#include "PanelWidgets.h"
#include "Settings.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace geo = panel_geometry;

void OptionsPanel::Build() {
    QWidget* w = frames_.Window();
    const QFont option = ArialPixels(13, true, true);
    const QFont digit = ArialPixels(13, true, false);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Check1 = MakeButton(w, "Check1", geo::Check1);
    Opt1 = MakeLabel(w, "Opt1", geo::Opt1, option, left);
    Check2 = MakeButton(w, "Check2", geo::Check2);
    Opt2 = MakeLabel(w, "Opt2", geo::Opt2, option, left);
    Opt3 = MakeLabel(w, "Opt3", geo::Opt3, option, centred);
    Ilek1 = MakeButton(w, "Ilek1", geo::Ilek1);
    kolor5 = MakeLabel(w, "kolor5", geo::kolor5, digit, left);
    ilek2 = MakeButton(w, "ilek2", geo::ilek2);
    kolor7 = MakeLabel(w, "kolor7", geo::kolor7, digit, left);
    Ilek3 = MakeButton(w, "Ilek3", geo::Ilek3);
    kolor9 = MakeLabel(w, "kolor9", geo::kolor9, digit, left);
    Opt4 = MakeLabel(w, "Opt4", geo::Opt4, option, centred);
    langb = MakeButton(w, "langb", geo::langb);
    optlang = MakeLabel(w, "optlang", geo::optlang, option, centred);
    langn = MakeButton(w, "langn", geo::langn);
    Check3 = MakeButton(w, "Check3", geo::Check3);
    Opt5 = MakeLabel(w, "Opt5", geo::Opt5, option, left);
    for (ImageButton* control : {Check1, Check2, Check3, Ilek1, ilek2, Ilek3, langb, langn})
        control->setEnterClicks(false);  // Enter confirms the panel
    for (ImageButton* box : {Check1, Check2, Check3}) box->setKind(ImageButton::Kind::Box);
    for (ImageButton* choice : {Ilek1, ilek2, Ilek3}) choice->setKind(ImageButton::Kind::Choice);
    kolor5->setText(QStringLiteral("5"));
    kolor7->setText(QStringLiteral("7"));
    kolor9->setText(QStringLiteral("9"));
    ConnectControls();
}

// The arrows act on press and release of any mouse button, not on a click.
void OptionsPanel::ConnectControls() {
    connect(Check1, &ImageButton::clicked, this, &OptionsPanel::Check1Click);
    connect(Check2, &ImageButton::clicked, this, &OptionsPanel::Check2Click);
    connect(Check3, &ImageButton::clicked, this, &OptionsPanel::Check3Click);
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
    frames_.ShowText(Opt1, TextId::PlaySounds);
    frames_.ShowText(Opt2, TextId::ShowNextColors);
    frames_.ShowText(Opt3, TextId::NumberOfColors);
    frames_.ShowText(Opt4, TextId::LanguageLabel);
    frames_.ShowText(Opt5, TextId::SymbolsOnBalls);
    const TGra& game = engine_.Game();
    PendingOptions_.Sound = game.Sound;
    TickBox(Check1, PendingOptions_.Sound);
    PendingOptions_.ShowNext = game.ShowNext;
    TickBox(Check2, PendingOptions_.ShowNext);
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
    PendingOptions_.Language = game.Language;
    optlang->setText(QString::fromStdString(game.Language));
    PendingOptions_.Symbols = frames_.Sprites().Symbols();
    TickBox(Check3, PendingOptions_.Symbols);
    for (QWidget* control : OwnControls()) control->show();
}

std::array<QWidget*, 17> OptionsPanel::OwnControls() const {
    return {Opt1,   Opt2,   Opt3,   Opt4,  Check1, Check2,  Ilek1,  ilek2, Ilek3,
            kolor5, kolor7, kolor9, langb, langn,  optlang, Check3, Opt5};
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
void OptionsPanel::Check1Click() {
    host_.GrajDzwiek("klik");
    PendingOptions_.Sound = !PendingOptions_.Sound;
    TickBox(Check1, PendingOptions_.Sound);
}

void OptionsPanel::Check2Click() {
    host_.GrajDzwiek("klik");
    PendingOptions_.ShowNext = !PendingOptions_.ShowNext;
    TickBox(Check2, PendingOptions_.ShowNext);
}

void OptionsPanel::Check3Click() {
    host_.GrajDzwiek("klik");
    PendingOptions_.Symbols = !PendingOptions_.Symbols;
    TickBox(Check3, PendingOptions_.Symbols);
}

void OptionsPanel::ColourClick(int colours) {
    host_.GrajDzwiek("klik");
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
    host_.GrajDzwiek("klik");
    languageIndex_ += step;
    const std::string& name = languages_[languageIndex_];
    optlang->setText(QString::fromStdString(name));
    PendingOptions_.Language = name;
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
    host_.ShowActiveOptions(chosen.Symbols);
    UkryjUstawienia();
    if (engine_.Game().ColorCount != formerCount && engine_.BoardHasBalls()) engine_.NowaGra();
}

// The panel's own controls go while the question is open: the frame would leave bits of them
// showing above and below it.
void OptionsPanel::OpenColourQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::ColourChangeQuestion);
    frames_.SetLargeButtonsEnabled(false);
    for (QWidget* control : OwnControls()) control->hide();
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
    for (QWidget* control : OwnControls()) control->show();
    flow_.SetState(psOptions);
}

void OptionsPanel::UkryjUstawienia() {
    frames_.HideLargeWithButtons();
    for (QWidget* control : OwnControls()) control->hide();
    frames_.Resume();
}

}  // namespace rondelo
