// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the engine: painting, sounds, the score, enabling, timers and panels.
#include <QLabel>

#include "AnimationTimers.h"
#include "BoardCells.h"
#include "Toolbar.h"
#include "Unit1.h"
#include "board/BoardPainter.h"
#include "board/PictureView.h"
#include "controls/TooltipFilter.h"
#include "panels/PanelManager.h"
#include "sound/SoundPlayer.h"

namespace rondelo {

void TForm1::Zamaluj(int X, int Y, int Colour, int Frame, std::string_view Mode) {
    painter_->Zamaluj(X, Y, Colour, Frame, Mode);
    emit gameChanged();
}

void TForm1::Zamaluj2(int Frame) {
    painter_->Zamaluj2(Frame);
    emit gameChanged();
}

void TForm1::Zamaluj3(int Column, int Row, int Colour, int Frame) {
    painter_->Zamaluj3(Column, Row, Colour, Frame);
    emit gameChanged();
}

void TForm1::WyczyscPlansze() {
    painter_->WyczyscPlansze();
    emit gameChanged();
}

void TForm1::NoNextShow() {
    painter_->NoNextShow();
    emit gameChanged();
}

void TForm1::ZamalujLoadedNext() {
    painter_->ZamalujLoadedNext();
    emit gameChanged();
}

void TForm1::GrajDzwiek(std::string_view name) {
    if (engine_.Game().Sound) sounds_->Play(name);
    if (name == "noway") emit moveRefused();
}

void TForm1::ShowScore(int32_t score) {
    labels_[3]->setText(QString::number(score));
    emit gameChanged();
}

void TForm1::SetBoardEnabled(bool enabled) {
    plansza_->setEnabled(enabled);
    emit gameChanged();
}

// The keyboard stays where it is while the toolbar goes grey; the panel then takes it once, and
// the enabled toolbar gets it back once the panel is gone.
void TForm1::SetToolbarEnabled(bool enabled) {
    if (!enabled) Panels().Focus().Park();
    toolbar_->SetEnabled(enabled);
    // A disabled button hears no pointer leaving it, so it must not stay lit.
    if (!enabled) {
        toolbar_->ShowNormalPictures();
        tooltipFilter_->HideHint();
    }
    if (enabled && panels_) panels_->Focus().Release();
}

void TForm1::TimerSwitched(Timer timer, bool on) {
    timers_->Switch(timer, on);
    emit gameChanged();
}

void TForm1::PokazOkno(PanelState state) {
    tooltipFilter_->HideHint();
    Panels().SetState(state);
    Panels().PokazOkno();
}

// The preview as the game now has it (only over a game: an empty board keeps its blank), the
// balls with or without their symbols, and the texts of the active language.
void TForm1::ShowActiveOptions(bool symbols) {
    if (engine_.BoardHasBalls()) {
        if (engine_.Game().ShowNext) {
            Zamaluj2(RestFrame);
        } else {
            NoNextShow();
        }
    }
    if (symbols != sprites_.Symbols()) {
        sprites_.ShowSymbols(symbols);
        painter_->RedrawBalls();
    }
    ZmienJezyk();
}

void TForm1::GameLoaded(std::string_view name) {
    emit gameLoaded(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

int32_t TForm1::TenthHighScore() {
    return files_.Scores().TenthPoints();
}

}  // namespace rondelo
