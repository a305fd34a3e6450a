// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelButtons.h"

#include "PanelFrames.h"
#include "controls/ImageButton.h"
#include "sprites/SpriteSet.h"
#include "text/TextLookup.h"

namespace rondelo {

PanelButtons::PanelButtons(const FrameControls& controls, const SpriteSet& sprites,
                           const TextTable& texts,
                           std::function<std::optional<ButtonFamily>()> infookFamily)
    : c_(controls), sprites_(sprites), texts_(texts), infookFamily_(std::move(infookFamily)) {}

void PanelButtons::Attach(ImageButton* button) {
    // A hidden infook cannot be pressed, so a missing family never reaches these.
    connect(button, &ImageButton::mouseDown, this, [this, button] {
        SetPicture(button, FamilyOf(button).value_or(ButtonFamily::Cancel), ButtonState::Pressed);
    });
    // After a release the pointer is still over the button.
    connect(button, &ImageButton::mouseUp, this, [this, button] {
        SetPicture(button, FamilyOf(button).value_or(ButtonFamily::Cancel), ButtonState::Over);
    });
    connect(button, &ImageButton::entered, this, [this, button] { Hover(button, true); });
    connect(button, &ImageButton::left, this, [this, button] { Hover(button, false); });
}

void PanelButtons::Show(ImageButton* button) {
    const ButtonFamily family = FamilyOf(button).value_or(ButtonFamily::Cancel);
    SetPicture(button, family, ButtonState::Normal);
    button->setAccessibleName(
        TextAt(texts_, family == ButtonFamily::Ok ? TextId::Ok : TextId::Cancel));
    button->show();
}

void PanelButtons::SetEnabled(ImageButton* button, bool enabled) {
    if (!enabled) {
        if (const std::optional<ButtonFamily> family = FamilyOf(button))
            SetPicture(button, *family, ButtonState::Normal);
    }
    button->setEnabled(enabled);
}

std::optional<ButtonFamily> PanelButtons::FamilyOf(const ImageButton* button) const {
    if (button == c_.okno2ok || button == c_.ScoreOK || button == c_.NewScoreOK)
        return ButtonFamily::Ok;
    if (button == c_.okno2anuluj || button == c_.ScoreDelete) return ButtonFamily::Cancel;
    if (button == c_.infook) return infookFamily_();
    return std::nullopt;
}

void PanelButtons::Hover(ImageButton* button, bool entered) {
    const std::optional<ButtonFamily> family = FamilyOf(button);
    if (family == ButtonFamily::Ok) ChangeColorOk(button, entered);
    if (family == ButtonFamily::Cancel) ChangeColorAnuluj(button, entered);
}

bool PanelButtons::LargeButtonsCovered() const {
    return !c_.Okno1->isHidden() && !c_.okno2->isHidden();
}

void PanelButtons::ChangeColorOk(ImageButton* control, bool entered) {
    ChangeColor(control, ButtonFamily::Ok, entered);
}

void PanelButtons::ChangeColorAnuluj(ImageButton* control, bool entered) {
    ChangeColor(control, ButtonFamily::Cancel, entered);
}

// While the small frame covers a large panel, the large frame's button of the family stays unlit.
void PanelButtons::ChangeColor(ImageButton* control, ButtonFamily family, bool entered) {
    if (!control) return;
    if (LargeButtonsCovered()) {
        ImageButton* covered = family == ButtonFamily::Ok ? c_.ScoreOK : c_.ScoreDelete;
        SetPicture(covered, family, ButtonState::Normal);
        if (control == covered) return;
    }
    SetPicture(control, family, entered ? ButtonState::Over : ButtonState::Normal);
}

// The large frame's buttons and NewScoreOK leave out their silver background so the frame
// shows around the picture.
void PanelButtons::SetPicture(ImageButton* button, ButtonFamily family, ButtonState state) {
    const QImage& picture =
        family == ButtonFamily::Ok ? sprites_.Ok(state) : sprites_.Cancel(state);
    const bool transparent =
        button == c_.ScoreOK || button == c_.ScoreDelete || button == c_.NewScoreOK;
    button->setPicture(picture, transparent);
}

}  // namespace rondelo
