// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven picture buttons across the top of the window and their three pictures.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "AssetNames.h"

class QWidget;

namespace rondelo {

class ImageButton;
class SpriteSet;

class Toolbar {
public:
    static constexpr int FirstImage = 2;  // controls Image2 .. Image12
    static constexpr int LastImage = 12;
    static constexpr int ButtonCount = LastImage - FirstImage + 1;

    // Creates the buttons as children of `window`, tags 1 .. 11.
    Toolbar(QWidget& window, const SpriteSet& sprites);

    const std::array<ImageButton*, ButtonCount>& Buttons() const { return buttons_; }
    ImageButton* Image(int imageNumber) const;  // null outside 2 .. 12
    bool Contains(const QObject* control) const;

    void SetPicture(ImageButton* button, ButtonState state);
    void ShowNormalPictures();
    void SetEnabled(bool enabled);

    // The hint and the name of the button's key ("" for none) follow the language; whether the
    // tooltip shows follows the panels.
    void SetHint(int imageNumber, const QString& text, const QString& key);
    void SetTooltipOn(ImageButton* button, bool on);

private:
    int IndexOf(const QObject* control) const;

    const SpriteSet& sprites_;
    std::array<ImageButton*, ButtonCount> buttons_{};
    std::array<QString, ButtonCount> hints_;  // the tooltips, with the buttons' keys
    std::array<bool, ButtonCount> tooltipOn_{};
};

}  // namespace rondelo
