// SPDX-License-Identifier: GPL-3.0-or-later
#include "Toolbar.h"

#include <algorithm>

#include "WindowGeometry.h"
#include "controls/ImageButton.h"
#include "sprites/SpriteSet.h"

namespace rondelo {

namespace geo = window_geometry;
// The buttons' left edges come from one table; the build stops if that table's length and
// ButtonCount ever differ.
static_assert(geo::ToolbarLeft.size() == Toolbar::ButtonCount);

Toolbar::Toolbar(QWidget& window, const SpriteSet& sprites) : sprites_(sprites) {
    // Slot i gets tag i + 1 and the name of image i + 2: slot 0 is tag 1, "Image2"; slot 10 is tag
    // 11, "Image12". Tooltips start on, though hints stay empty until SetHint.
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new ImageButton(&window, i + 1);
        button->setObjectName(QStringLiteral("Image%1").arg(i + FirstImage));
        // Image3 stands one pixel higher than the others.
        const int top = (i + FirstImage == 3) ? geo::ToolbarTop - 1 : geo::ToolbarTop;
        button->setGeometry(geo::ToolbarLeft[i], top, geo::ToolbarButtonSize,
                            geo::ToolbarButtonSize);
        button->setFocusPolicy(Qt::TabFocus);  // a click never moves the keyboard
        buttons_[i] = button;
        tooltipOn_[i] = true;
    }
}

int Toolbar::IndexOf(const QObject* control) const {
    // A linear search over the eleven slots: the slot of a toolbar button, or -1 for any other
    // control.
    const auto found = std::find(buttons_.begin(), buttons_.end(), control);
    return found == buttons_.end() ? -1 : int(found - buttons_.begin());
}

ImageButton* Toolbar::Image(int imageNumber) const {
    // Image numbers 2 .. 12 map to slots 0 .. 10, so Image(7) is buttons_[5].
    if (imageNumber < FirstImage || imageNumber > LastImage) return nullptr;
    return buttons_[imageNumber - FirstImage];
}

bool Toolbar::Contains(const QObject* control) const {
    return control && IndexOf(control) >= 0;
}

void Toolbar::SetPicture(ImageButton* button, ButtonState state) {
    // The picture is picked by the button's tag, not its slot; a button from outside the toolbar
    // is left as it is.
    if (Contains(button)) button->setPicture(sprites_.Toolbar(button->tag(), state));
}

void Toolbar::ShowNormalPictures() {
    for (ImageButton* button : buttons_) SetPicture(button, ButtonState::Normal);
}

void Toolbar::SetEnabled(bool enabled) {
    for (ImageButton* button : buttons_) button->setEnabled(enabled);
}

void Toolbar::SetHint(int imageNumber, const QString& text, const QString& key) {
    ImageButton* button = Image(imageNumber);
    if (!button) return;
    // The hint is kept even while the tooltip is off, so SetTooltipOn can bring it back later.
    // With text "New" and key "Ctrl+N" it reads "New (Ctrl+N)"; with no key, just "New".
    const int i = imageNumber - FirstImage;
    // The tooltip names the key too; assistive tools hear it as the button's shortcut.
    hints_[i] = key.isEmpty() ? text : text + QStringLiteral(" (") + key + QLatin1Char(')');
    button->setAccessibleName(text);
    button->setShortcutText(key);
    button->setToolTip(tooltipOn_[i] ? hints_[i] : QString());
}

void Toolbar::SetTooltipOn(ImageButton* button, bool on) {
    const int i = IndexOf(button);
    if (i < 0) return;
    tooltipOn_[i] = on;
    // Switching back on shows the hint the last SetHint stored.
    button->setToolTip(on ? hints_[i] : QString());
}

}  // namespace rondelo
