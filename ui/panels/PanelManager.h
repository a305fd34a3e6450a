// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay panels drawn over the board: which one is open, opening it, and the frame buttons.
#pragma once

#include <QObject>
#include <array>

#include "AboutPanel.h"
#include "HighScorePanels.h"
#include "MessagePanels.h"
#include "OptionsPanel.h"
#include "PanelFocus.h"
#include "PanelFrames.h"
#include "PanelKeys.h"
#include "SaveLoadPanel.h"

namespace rondelo {

class PanelManager : public QObject, public PanelFlow {
    Q_OBJECT
public:
    // Creates every (hidden) panel control as a child of context.window, in stacking order.
    explicit PanelManager(const PanelContext& context);

    PanelState State() const override { return PanelState_; }
    void SetState(PanelState state) override { PanelState_ = state; }
    void PokazOkno() override;  // shows the panel that State() names
    // The help page at `path` exists but nothing could open it: the note of psHelpMissing says so.
    void ShowHelpCannotOpen(const QString& path);

    PanelFrames& Frames() { return frames_; }
    PanelFocus& Focus() { return focus_; }
    // Pointer enter/leave of a panel control, handed on by the window's router.
    void RouteHover(QWidget* control, bool entered);

    // The frame buttons' click handlers (public so the window's tests can drive them).
    void okno2okClick();
    void okno2anulujClick();
    void NewScoreOKClick();
    void ScoreOKClick();
    void ScoreDeleteClick();
    void infookClick();
    // A frame button's answer, by a click or a key; then the keyboard finds its place.
    void Answer(void (PanelManager::*handler)());

private:
    void BuildInStackingOrder();
    void ConnectClicks();

    PanelState PanelState_ = 0;
    PanelFrames frames_;
    MessagePanels messages_;
    HighScorePanels highScores_;
    OptionsPanel options_;
    AboutPanel about_;
    SaveLoadPanel saveLoad_;
    PanelKeys keys_{*this};
    PanelFocus focus_;
    // The family that opens each state, indexed by PanelState.
    std::array<PanelFamily*, psConfirmOverwrite + 1> families_{};
};

}  // namespace rondelo
