// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay panels drawn over the board: which one is open, opening it, and the answers of its
// frame buttons and keys, all as the open panel's row says.
#pragma once

#include <QObject>

#include "AboutPanel.h"
#include "HighScorePanels.h"
#include "MessagePanels.h"
#include "OptionsPanel.h"
#include "PanelControls.h"
#include "PanelFlow.h"
#include "PanelFocus.h"
#include "PanelFrames.h"
#include "PanelRows.h"
#include "SaveLoadPanel.h"

class QLineEdit;

namespace rondelo {

class PanelManager : public QObject, public PanelFlow {
    Q_OBJECT
public:
    // Creates every (hidden) panel control as a child of `window`, in stacking order. The panels
    // pause and resume `engine`, keep the player's scores, settings and saved games in `files`,
    // speak the current `texts` and offer the `languages` (never empty).
    PanelManager(QWidget& window, PanelHost& host, GameEngine& engine, PlayerFiles& files,
                 const SpriteSet& sprites, const TextTable& texts,
                 const std::vector<std::string>& languages);

    PanelState State() const override { return PanelState_; }
    void SetState(PanelState state) override { PanelState_ = state; }
    void PokazOkno() override;  // shows the panel that State() names
    // The help page at `path` exists but nothing could open it: the note of psHelpMissing says so.
    void ShowHelpCannotOpen(const QString& path);

    PanelFrames& Frames() { return frames_; }
    PanelFocus& Focus() { return focus_; }
    const SaveRows& SavedGameRows() const { return saveLoad_.Rows(); }
    // A frame button's click: the click sound, then what the open panel's row gives the button;
    // then the keyboard finds its place.
    void Click(FrameButton button);

protected:
    // Enter and Escape answer as the open panel's row says, in a name box too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectClicks();
    void WatchKeys(QWidget& window);
    bool AnswerKey(int key);
    // What infook is in the open panel: its OK, its Cancel or neither.
    std::optional<ButtonFamily> InfookFamily() const;

    PanelHost& host_;
    PanelState PanelState_ = psConfirmNewGame;
    PanelControls controls_;
    PanelFrames frames_;
    MessagePanels messages_;
    HighScorePanels highScores_;
    OptionsPanel options_;
    AboutPanel about_;
    SaveLoadPanel saveLoad_;
    PanelFocus focus_;
    PanelFamilies families_{&messages_, &highScores_, &options_, &about_, &saveLoad_};
};

}  // namespace rondelo
