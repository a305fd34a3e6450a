// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's handlers: clicks, press and release pictures, and the pointer over a button.
#include <QDesktopServices>
#include <QUrl>

#include "Toolbar.h"
#include "TrayHider.h"
#include "Unit1.h"
#include "controls/ImageButton.h"
#include "controls/TooltipFilter.h"
#include "panels/PanelManager.h"

namespace rondelo {

void TForm1::ConnectToolbar() {
    using Handler = void (TForm1::*)();
    static constexpr std::array<Handler, Toolbar::ButtonCount> clickHandlers{
        &TForm1::Image2Click,  &TForm1::Image3Click,  &TForm1::Image4Click, &TForm1::Image5Click,
        &TForm1::Image6Click,  &TForm1::Image7Click,  &TForm1::Image8Click, &TForm1::Image9Click,
        &TForm1::Image10Click, &TForm1::Image11Click, &TForm1::Image12Click};
    for (int i = 0; i < Toolbar::ButtonCount; ++i) {
        ImageButton* button = toolbar_->Buttons()[i];
        connect(button, &ImageButton::mouseDown, this, [this, button] { MyszDol(button); });
        connect(button, &ImageButton::mouseUp, this, [this, button] { MyszGora(button); });
        connect(button, &ImageButton::entered, this, [this, button] { ChangeColor(button, true); });
        connect(button, &ImageButton::left, this, [this, button] { ChangeColor(button, false); });
        connect(button, &ImageButton::clicked, this, clickHandlers[i]);
    }
}

void TForm1::OpenPanel(PanelState state) {
    engine_.Pauza(true);
    PokazOkno(state);
}

void TForm1::Image2Click() {
    engine_.Image2Click();
}

void TForm1::Image3Click() {
    GrajDzwiek(Sound::Klik);
    OpenPanel(psLoadGame);
}

void TForm1::Image4Click() {
    GrajDzwiek(Sound::Klik);
    // Nothing to save on an empty board, nor in the middle of a turn, whose board lacks the rolling
    // ball or still holds a line being removed; the game is not paused for it.
    if (engine_.BoardHasBalls() && !engine_.TurnAnimating()) OpenPanel(psSaveGame);
}

void TForm1::Image5Click() {
    GrajDzwiek(Sound::Klik);
    OpenPanel(psHighscores);
}

void TForm1::Image6Click() {
    GrajDzwiek(Sound::Klik);
    OpenPanel(psOptions);
}

void TForm1::Image7Click() {
    GrajDzwiek(Sound::Klik);
    tray_->Hide();
}

void TForm1::Image8Click() {
    engine_.Image8Click();
}

void TForm1::Image9Click() {
    GrajDzwiek(Sound::Klik);
    OpenPanel(psAbout);
}

void TForm1::Image10Click() {
    GrajDzwiek(Sound::Klik);
    const std::filesystem::path page = HelpPage(files_.Folders().data, engine_.Game().Language);
    if (page.empty()) {
        OpenPanel(psHelpMissing);
        return;
    }
    const QString path = QString::fromStdString(page.string());
    // Without a browser or xdg-open nothing shows the page; the player is told where it is.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    engine_.Pauza(true);
    tooltipFilter_->HideHint();
    Panels().ShowHelpCannotOpen(path);
}

void TForm1::Image11Click() {
    GrajDzwiek(Sound::Klik);
    showMinimized();
}

void TForm1::Image12Click() {
    GrajDzwiek(Sound::Klik);
    OpenPanel(psConfirmClose);
}

void TForm1::MyszDol(ImageButton* control) {
    toolbar_->SetPicture(control, ButtonState::Pressed);
}

void TForm1::MyszGora(ImageButton* control) {
    toolbar_->SetPicture(control, ButtonState::Over);
}

void TForm1::ChangeColor(ImageButton* control, bool entered) {
    if (!toolbar_->Contains(control)) return;
    if (panels_ && panels_->Frames().FrameVisible()) {
        toolbar_->SetTooltipOn(control, false);
        toolbar_->SetPicture(control, ButtonState::Normal);
        return;
    }
    toolbar_->SetTooltipOn(control, true);
    if (entered) GrajDzwiek(Sound::Enter);
    toolbar_->SetPicture(control, entered ? ButtonState::Over : ButtonState::Normal);
}

void TForm1::TabStep(bool next) {
    if (!Panels().Focus().Step(next)) QWidget::focusNextPrevChild(next);
}

// Qt would hand the keyboard on by itself whenever the control holding it is disabled or hidden,
// running it along every toolbar button a pause disables. The panels place it instead, once the
// controls have settled (PanelFocus); Tab comes through TabStep.
bool TForm1::focusNextPrevChild(bool /*next*/) {
    return true;
}

}  // namespace rondelo
