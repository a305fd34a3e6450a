// SPDX-License-Identifier: GPL-3.0-or-later
// The OK and Cancel pictures of the frame buttons: normal, under the pointer, pressed.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "AssetNames.h"
#include "LanguageTexts.h"

class QWidget;

namespace rondelo {

class ImageButton;
class SpriteSet;
struct FrameControls;

// OK, Cancel, and the load panel's Delete.
enum class ButtonFamily { Ok, Cancel, Delete };

class PanelButtons : public QObject {
    Q_OBJECT
public:
    PanelButtons(const FrameControls& controls, const SpriteSet& sprites, const TextTable& texts,
                 std::function<std::optional<ButtonFamily>()> infookFamily);

    // Press and release swap the picture, enter and leave light it.
    void Attach(ImageButton* button);
    // Opening a panel always gives its buttons the normal picture, and a name in the current
    // language for assistive tools (Delete, which no other panel has, shows it as its hint too).
    void Show(ImageButton* button);
    // A disabled button hears no pointer leaving it, so it drops its lit picture first.
    void SetEnabled(ImageButton* button, bool enabled);

    void ChangeColorOk(ImageButton* control, bool entered);
    void ChangeColorAnuluj(ImageButton* control, bool entered);

private:
    // The pointer over a frame button; nothing for a button of no family.
    void Hover(ImageButton* button, bool entered);
    // infook's family is the open panel's to say; the other buttons have one of their own.
    std::optional<ButtonFamily> FamilyOf(const ImageButton* button) const;
    void ChangeColor(ImageButton* control, ButtonFamily family, bool entered);
    void SetPicture(ImageButton* button, ButtonFamily family, ButtonState state);
    const QImage& PictureOf(ButtonFamily family, ButtonState state) const;
    // The large frame's button of `family` that the small frame covers, if any.
    ImageButton* CoveredButton(ButtonFamily family) const;
    bool LargeButtonsCovered() const;

    const FrameControls& c_;
    const SpriteSet& sprites_;
    const TextTable& texts_;
    std::function<std::optional<ButtonFamily>()> infookFamily_;
};

}  // namespace rondelo
