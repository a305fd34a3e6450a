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

// Enter and leave go through Hover, which does nothing for a button that FamilyOf gives no family.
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
    // A button with no family, or infook while the open panel names none, gets the Cancel picture
    // and the Cancel name.
    const ButtonFamily family = FamilyOf(button).value_or(ButtonFamily::Cancel);
    SetPicture(button, family, ButtonState::Normal);
    // Names is indexed by the enum's value, so its order must match Ok, Cancel, Delete; for
    // example Delete (2) reads DeleteSaveHint.
    static constexpr TextId Names[] = {TextId::Ok, TextId::Cancel, TextId::DeleteSaveHint};
    button->setAccessibleName(TextAt(texts_, Names[static_cast<int>(family)]));
    if (family == ButtonFamily::Delete) button->setToolTip(button->accessibleName());
    button->show();
}

void PanelButtons::SetEnabled(ImageButton* button, bool enabled) {
    if (!enabled) {
        // The picture is reset while the button can still be drawn as enabled; a button of no
        // family keeps whatever picture it had.
        if (const std::optional<ButtonFamily> family = FamilyOf(button))
            SetPicture(button, *family, ButtonState::Normal);
    }
    button->setEnabled(enabled);
}

std::optional<ButtonFamily> PanelButtons::FamilyOf(const ImageButton* button) const {
    // ScoreDelete counts as Cancel, not Delete, so it takes the Cancel pictures and the covering
    // rule; only DeleteSave is Delete.
    if (button == c_.okno2ok || button == c_.ScoreOK || button == c_.NewScoreOK)
        return ButtonFamily::Ok;
    if (button == c_.okno2anuluj || button == c_.ScoreDelete) return ButtonFamily::Cancel;
    if (button == c_.DeleteSave) return ButtonFamily::Delete;
    // Asked on every lookup, so infook's family follows whichever panel is open at the moment of
    // the event.
    if (button == c_.infook) return infookFamily_();
    return std::nullopt;
}

void PanelButtons::Hover(ImageButton* button, bool entered) {
    if (const std::optional<ButtonFamily> family = FamilyOf(button))
        ChangeColor(button, *family, entered);
}

bool PanelButtons::LargeButtonsCovered() const {
    // Both frames shown at once is read as the small frame lying over the large one.
    return !c_.Okno1->isHidden() && !c_.okno2->isHidden();
}

void PanelButtons::ChangeColorOk(ImageButton* control, bool entered) {
    ChangeColor(control, ButtonFamily::Ok, entered);
}

void PanelButtons::ChangeColorAnuluj(ImageButton* control, bool entered) {
    ChangeColor(control, ButtonFamily::Cancel, entered);
}

// Only the look asked for is loaded.
const QImage& PanelButtons::PictureOf(ButtonFamily family, ButtonState state) const {
    // Cancel breaks out to the final return, so any value outside the three cases also gets the
    // Cancel picture.
    switch (family) {
        case ButtonFamily::Ok:
            return sprites_.Ok(state);
        case ButtonFamily::Cancel:
            break;
        case ButtonFamily::Delete:
            return sprites_.Delete(state);
    }
    return sprites_.Cancel(state);
}

ImageButton* PanelButtons::CoveredButton(ButtonFamily family) const {
    if (!LargeButtonsCovered()) return nullptr;
    // Delete has no covered partner, so DeleteSave still lights under the pointer while both
    // frames are shown.
    switch (family) {
        case ButtonFamily::Ok:
            return c_.ScoreOK;
        case ButtonFamily::Cancel:
            return c_.ScoreDelete;
        case ButtonFamily::Delete:
            break;
    }
    return nullptr;
}

// While the small frame covers a large panel, the large frame's button of the family stays unlit.
void PanelButtons::ChangeColor(ImageButton* control, ButtonFamily family, bool entered) {
    if (!control) return;
    // For example, with both frames open, entering okno2ok first resets ScoreOK to Normal, then
    // lights okno2ok; entering ScoreOK itself resets it and returns, so it never lights.
    if (ImageButton* covered = CoveredButton(family)) {
        SetPicture(covered, family, ButtonState::Normal);
        if (control == covered) return;
    }
    SetPicture(control, family, entered ? ButtonState::Over : ButtonState::Normal);
}

// The large frame's buttons and NewScoreOK leave out their silver background so the frame
// shows around the picture.
void PanelButtons::SetPicture(ImageButton* button, ButtonFamily family, ButtonState state) {
    // Transparency is decided by which button it is, not by family, so infook and the small
    // frame's OK and Cancel keep their background.
    const bool transparent = button == c_.ScoreOK || button == c_.ScoreDelete ||
                             button == c_.NewScoreOK || button == c_.DeleteSave;
    button->setPicture(PictureOf(family, state), transparent);
}

}  // namespace rondelo
