// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the engine: painting, sounds, the score, enabling, timers and panels.
#include <QLabel>

#include "AnimationTimers.h"
#include "BoardCells.h"
#include "Toolbar.h"
#include "Unit1.h"
#include "board/BoardInvitation.h"
#include "board/BoardPainter.h"
#include "board/PictureView.h"
#include "controls/TooltipFilter.h"
#include "panels/PanelManager.h"
#include "sound/SoundPlayer.h"

namespace rondelo {

void TForm1::Zamaluj(int X, int Y, int Colour, int Frame, std::string_view Mode) {
    painter_->Zamaluj(X, Y, Colour, Frame, Mode);
}

void TForm1::Zamaluj2(int Frame) {
    painter_->Zamaluj2(Frame);
}

void TForm1::Zamaluj3(int Column, int Row, int Colour, int Frame) {
    painter_->Zamaluj3(Column, Row, Colour, Frame);
}

void TForm1::WyczyscPlansze() {
    painter_->WyczyscPlansze();
}

void TForm1::NoNextShow() {
    painter_->NoNextShow();
}

void TForm1::ZamalujLoadedNext() {
    painter_->ZamalujLoadedNext();
}

void TForm1::GrajDzwiek(Sound sound) {
    sounds_->Play(sound);
}

void TForm1::ShowScore(int32_t score) {
    labels_[3]->setText(QString::number(score));
}

void TForm1::SetBoardEnabled(bool enabled) {
    plansza_->setEnabled(enabled);
}

// The keyboard stays where it is while the toolbar goes grey; the panel then takes it once, and
// the enabled toolbar gets it back once the panel is gone.
void TForm1::SetToolbarEnabled(bool enabled) {
    if (!enabled) Panels().Focus().Park();
    toolbar_->SetEnabled(enabled);
    // Beside a panel the invitation would peek out around it, and it cannot be followed anyway.
    if (invitation_) invitation_->setVisible(enabled);
    // A disabled button hears no pointer leaving it, so it must not stay lit.
    if (!enabled) {
        toolbar_->ShowNormalPictures();
        tooltipFilter_->HideHint();
    }
    if (enabled && panels_) panels_->Focus().Release();
}

void TForm1::TimerSwitched(Timer timer, bool on) {
    timers_->Switch(timer, on);
}

void TForm1::PokazOkno(PanelState state) {
    tooltipFilter_->HideHint();
    Panels().SetState(state);
    Panels().PokazOkno();
}

// The preview as the game now has it (only over a game: an empty board keeps its blank) and the
// texts of the active language; the balls took on their look as the options came into play.
void TForm1::ShowActiveOptions() {
    const TGra& game = engine_.Game();
    if (engine_.BoardHasBalls()) {
        if (game.ShowNext) {
            Zamaluj2(RestFrame);
        } else {
            NoNextShow();
        }
    }
    ZmienJezyk();
}

int32_t TForm1::TenthHighScore() {
    return files_.Scores().TenthPoints();
}

void TForm1::Report(const GameEvent& event) {
    if (const auto* applied = std::get_if<OptionsApplied>(&event)) TakeOptions(applied->Options);
    const bool gameBegins =
        std::holds_alternative<GameStarted>(event) || std::holds_alternative<GameLoaded>(event);
    if (invitation_ && gameBegins) EndInvitation();
    events_.Tell(event);
}

// The sounds and the balls' pictures follow the options as they come into play.
void TForm1::TakeOptions(const GameOptions& options) {
    sounds_->SetOn(options.Sound);
    if (options.Symbols == sprites_.Symbols()) return;
    sprites_.ShowSymbols(options.Symbols);
    painter_->RedrawBalls();
}

}  // namespace rondelo
