// SPDX-License-Identifier: GPL-3.0-or-later
// The two frames every panel is drawn in, with the buttons and captions they share.
#pragma once

#include <QString>

#include "PanelButtons.h"
#include "text/TextLookup.h"

class QLabel;
class QWidget;

namespace rondelo {

class GameEngine;
class PanelControls;

// The buttons of the two frames, as the panel rows name them.
enum class FrameButton : uint8_t {
    None,
    okno2ok,
    okno2anuluj,
    NewScoreOK,
    ScoreOK,
    ScoreDelete,
    infook
};

struct FrameControls {
    // The large frame, its caption and its buttons.
    ImageButton* Okno1 = nullptr;
    ImageButton* infook = nullptr;
    ImageButton* ScoreDelete = nullptr;
    ImageButton* ScoreOK = nullptr;
    ImageButton* DeleteSave = nullptr;  // the load panel's third button
    QLabel* oknocaption = nullptr;
    // The small frame, drawn over the large one.
    ImageButton* okno2 = nullptr;
    QLabel* okno2caption = nullptr;
    QLabel* okno2tekst = nullptr;
    ImageButton* NewScoreOK = nullptr;
    ImageButton* okno2ok = nullptr;
    ImageButton* okno2anuluj = nullptr;
};

class PanelFrames {
public:
    // The frames among `controls`; a panel that closes resumes `engine`.
    PanelFrames(const PanelControls& controls, const SpriteSet& sprites, const TextTable& texts,
                GameEngine& engine, std::function<std::optional<ButtonFamily>()> infookFamily);

    const FrameControls& Controls() const { return c_; }
    ImageButton* Button(FrameButton button) const;  // null for None
    PanelButtons& Buttons() { return buttons_; }
    const PanelControls& All() const { return controls_; }
    QWidget* Window() const;  // the window the panels are drawn in
    const SpriteSet& Sprites() const { return sprites_; }

    bool FrameVisible() const;  // the large or the small frame is visible

    // Texts are looked up when a panel opens, so it always speaks the current language.
    QString Text(TextId id) const;
    void ShowText(QLabel* label, TextId id);

    void OpenLarge(TextId caption);
    void ShowLargeButtons();  // ScoreOK and ScoreDelete
    void SetLargeButtonsEnabled(bool enabled);
    void HideLarge();
    void HideLargeWithButtons();
    void HideLargeWithInfook();  // the About and load panels' frame and their one button

    // A question has OK and Cancel; a note has the single OK.
    void OpenQuestion(TextId caption, TextId text);
    void OpenNote(TextId caption, TextId text);
    void OpenSmall(TextId caption);  // the frame and its caption only
    void Okno2P1klik();              // closes the question
    void CloseNote();                // closes the note, or the name entry's frame and its OK

    void Resume();  // the game goes on where the panel stopped it

private:
    void HideSmall();  // the small frame, its caption and its text

    const PanelControls& controls_;
    const SpriteSet& sprites_;
    const TextTable& texts_;
    GameEngine& engine_;
    FrameControls c_;
    PanelButtons buttons_;
};

}  // namespace rondelo
