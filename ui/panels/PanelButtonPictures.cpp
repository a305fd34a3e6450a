// The pictures of the panel buttons: pressed, released, pointer over, and the hint of ScoreDelete.
#include "controls/ImageButton.h"
#include "PanelManager.h"

namespace rondelo {

void PanelManager::ConnectButtons() {
    if (!ctx_.routeHover)
        ctx_.routeHover = [this](QWidget* control, bool on) { RouteHover(control, on); };
    const std::pair<ImageButton*, void (PanelManager::*)()> clicks[] = {
        {c_.okno2ok, &PanelManager::okno2okClick},
        {c_.okno2anuluj, &PanelManager::okno2anulujClick},
        {c_.NewScoreOK, &PanelManager::NewScoreOKClick},
        {c_.ScoreOK, &PanelManager::ScoreOKClick},
        {c_.ScoreDelete, &PanelManager::ScoreDeleteClick},
        {c_.infook, &PanelManager::infookClick},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &ImageButton::clicked, this, handler);
        connect(button, &ImageButton::mouseDown, this, [this, b = button] { ButtonMouseDown(b); });
        connect(button, &ImageButton::mouseUp, this, [this, b = button] { ButtonMouseUp(b); });
        connect(button, &ImageButton::entered, this,
                [this, b = button] { ctx_.routeHover(b, true); });
        connect(button, &ImageButton::left, this,
                [this, b = button] { ctx_.routeHover(b, false); });
    }
}

// infook is the About panel's OK and the load panel's Cancel.
PanelManager::Family PanelManager::FamilyOf(const ImageButton* button) const {
    const bool ok = button == c_.okno2ok || button == c_.ScoreOK || button == c_.NewScoreOK ||
                    (button == c_.infook && PanelState_ == psAbout);
    return ok ? Family::Ok : Family::Cancel;
}

void PanelManager::SetPicture(ImageButton* button, Family family, ButtonState state) {
    const QImage& picture =
        family == Family::Ok ? ctx_.sprites->Ok(state) : ctx_.sprites->Cancel(state);
    button->setPicture(picture, c_.DrawnTransparent(button));
}

void PanelManager::ButtonMouseDown(ImageButton* button) {
    SetPicture(button, FamilyOf(button), ButtonState::Pressed);
}

// After a release the pointer is still over the button.
void PanelManager::ButtonMouseUp(ImageButton* button) {
    SetPicture(button, FamilyOf(button), ButtonState::Over);
}

void PanelManager::RouteHover(QWidget* control, bool entered) {
    auto* button = qobject_cast<ImageButton*>(control);
    if (!button) return;
    if (button == c_.okno2ok || button == c_.ScoreOK || button == c_.NewScoreOK) {
        ChangeColorOk(button, entered);
    }
    if (button == c_.okno2anuluj || button == c_.ScoreDelete) ChangeColorAnuluj(button, entered);
    // infook is a button of its own only in the About panel (OK) and the load panel (Cancel).
    if (button == c_.infook && PanelState_ == psAbout) ChangeColorOk(button, entered);
    if (button == c_.infook && PanelState_ == psLoadGame) ChangeColorAnuluj(button, entered);
}

// While the small frame covers a large panel, the large frame's buttons stay unlit.
void PanelManager::ChangeColorOk(ImageButton* control, bool entered) {
    if (!control) return;
    if (BothFramesVisible()) {
        SetPicture(c_.ScoreOK, Family::Ok, ButtonState::Normal);
        if (control == c_.ScoreOK) return;
    }
    SetPicture(control, Family::Ok, entered ? ButtonState::Over : ButtonState::Normal);
}

void PanelManager::ChangeColorAnuluj(ImageButton* control, bool entered) {
    if (!control) return;
    // The hint of ScoreDelete follows the panels: the delete question takes it away.
    if (BothFramesVisible()) {
        SetPicture(c_.ScoreDelete, Family::Cancel, ButtonState::Normal);
        if (control == c_.ScoreDelete) return;
    }
    SetPicture(control, Family::Cancel, entered ? ButtonState::Over : ButtonState::Normal);
}

void PanelManager::SetScoreDeleteHint(bool on) {
    c_.ScoreDelete->setToolTip(on ? scoreDeleteHint_ : QString());
}

}  // namespace rondelo
