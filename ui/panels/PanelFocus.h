// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard is while a panel is open: Tab runs through the controls of the topmost
// frame alone, opening a panel puts the keyboard on its first control once, and closing it gives
// the keyboard back once to where it was.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace rondelo {

class PanelControls;
class SpriteSet;

class PanelFocus {
public:
    // `smallFrameOpen` and `largeFrameOpen` say which frames show.
    PanelFocus(QWidget* window, const SpriteSet& sprites, std::function<bool()> smallFrameOpen,
               std::function<bool()> largeFrameOpen);

    // Takes the Tab chains of the panels' controls once they are built.
    void Collect(const PanelControls& controls);

    // Tab (next) or Shift+Tab inside the open panel; false when no panel is open.
    bool Step(bool next);
    // Puts the keyboard on the open panel's first control, or on `start` when it is one of them,
    // unless it is on one of them already.
    void Settle(QWidget* start = nullptr);
    // A pause for a panel begins: remembers where the keyboard is.
    void Park();
    // The pause is over: once no frame shows, the keyboard goes back where it was.
    void Release();

private:
    // The controls of the topmost frame that take the keyboard and show it, in Tab order.
    std::vector<QWidget*> Chain() const;
    bool ShowsFocus(const QWidget* control) const;

    QWidget* window_;
    const SpriteSet& sprites_;
    std::function<bool()> smallFrameOpen_;
    std::function<bool()> largeFrameOpen_;
    std::vector<QWidget*> smallFrameOrder_;
    std::vector<QWidget*> largeFrameOrder_;
    bool parked_ = false;
    QPointer<QWidget> returnTo_;
};

}  // namespace rondelo
