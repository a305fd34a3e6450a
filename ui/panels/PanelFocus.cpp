// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFocus.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "PanelControls.h"
#include "controls/ImageButton.h"
#include "sprites/SpriteSet.h"

namespace rondelo {

// Keeps the keyboard inside whichever frame is on top while a panel is open. Collect stores one
// Tab order per frame, and Chain filters the topmost frame's order (the small frame wins when both
// show) down to the controls that can take and show the focus. Step, Settle, Park and Release all
// work on that chain or on the window's focus widget. The two callbacks are asked on every call,
// so which frame is open is always read live, never cached. Park and Release are paired through
// parked_ and returnTo_, and each acts only once per pause.
PanelFocus::PanelFocus(QWidget* window, const SpriteSet& sprites,
                       std::function<bool()> smallFrameOpen, std::function<bool()> largeFrameOpen)
    : window_(window),
      sprites_(sprites),
      smallFrameOpen_(std::move(smallFrameOpen)),
      largeFrameOpen_(std::move(largeFrameOpen)) {}

// Must run after the controls exist. Until it does, both orders are empty, Chain finds nothing,
// and Step still reports the key as taken.
void PanelFocus::Collect(const PanelControls& controls) {
    smallFrameOrder_ = controls.TabOrder(InFrame::Small);
    largeFrameOrder_ = controls.TabOrder(InFrame::Large);
}

// An empty row and a greyed arrow have nothing to offer and no way to show the focus.
bool PanelFocus::ShowsFocus(const QWidget* control) const {
    if (!control->isVisible() || !control->isEnabled()) return false;
    // A label counts only while it has text, so empty rows are skipped.
    if (const auto* label = qobject_cast<const QLabel*>(control)) return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const ImageButton*>(control)) {
        for (ArrowDirection direction : {ArrowDirection::Up, ArrowDirection::Down,
                                         ArrowDirection::Left, ArrowDirection::Right}) {
            // A button is dropped when its picture is the grey arrow of any of the four
            // directions; every other picture keeps it.
            if (button->picture() == sprites_.Arrow(direction, ArrowState::Grey)) return false;
        }
    }
    return true;
}

std::vector<QWidget*> PanelFocus::Chain() const {
    // The small frame is drawn over the large one, so when both show, only its order is used.
    const bool small = smallFrameOpen_();
    if (!small && !largeFrameOpen_()) return {};
    std::vector<QWidget*> chain;
    for (QWidget* control : small ? smallFrameOrder_ : largeFrameOrder_) {
        if (ShowsFocus(control)) chain.push_back(control);
    }
    return chain;
}

bool PanelFocus::Step(bool next) {
    if (!smallFrameOpen_() && !largeFrameOpen_()) return false;
    const std::vector<QWidget*> chain = Chain();
    // A frame is open but nothing in it can take focus: the key is still reported as answered, so
    // Tab does not leave the panel.
    if (chain.empty()) return true;
    const auto at = std::ranges::find(chain, window_->focusWidget());
    const auto size = static_cast<std::ptrdiff_t>(chain.size());
    std::ptrdiff_t index = 0;
    if (at != chain.end()) {
        // Adding size - 1 instead of subtracting 1 keeps the value non-negative before %. With
        // size 4, Tab from index 3 gives (3+1)%4 = 0, and Shift+Tab from 0 gives (0+3)%4 = 3.
        index = (at - chain.begin() + (next ? 1 : size - 1)) % size;
    } else if (!next) {
        // When the focus is outside the chain, Tab goes to the first control and Shift+Tab to the
        // last.
        index = size - 1;
    }
    chain[static_cast<size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void PanelFocus::Settle(QWidget* start) {
    const std::vector<QWidget*> chain = Chain();
    // The focus is left alone when it is already on an offered control, so a click inside the
    // panel does not pull it back to the start.
    if (chain.empty() || std::ranges::find(chain, window_->focusWidget()) != chain.end()) return;
    const bool startOffered = start && std::ranges::find(chain, start) != chain.end();
    (startOffered ? start : chain.front())->setFocus(Qt::OtherFocusReason);
}

void PanelFocus::Park() {
    // A second Park before Release keeps the place remembered first.
    if (parked_) return;
    parked_ = true;
    returnTo_ = window_->focusWidget() ? window_->focusWidget() : window_;
}

void PanelFocus::Release() {
    // Nothing happens while either frame shows, so this can be called after each close and acts
    // only when the last frame is gone; parked_ stays set until then.
    if (!parked_ || smallFrameOpen_() || largeFrameOpen_()) return;
    parked_ = false;
    QWidget* target =
        returnTo_ && returnTo_->isVisible() && returnTo_->isEnabled() ? returnTo_.data() : window_;
    returnTo_ = nullptr;
    if (window_->focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace rondelo
