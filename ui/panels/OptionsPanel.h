// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel in the large frame: sounds, the preview, the number of colours, the language,
// and symbols on the balls.
// Nothing the player does here reaches the game before OK.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "Game.h"

class QLabel;

namespace rondelo {

class GameEngine;
class ImageButton;
class PanelFlow;
class PanelFrames;
class PanelHost;
class PlayerFiles;
struct ControlDeclaration;

class OptionsPanel : public QObject {
    Q_OBJECT
public:
    // The panel edits `engine`'s active options, keeps them in the settings file of `files`, and
    // has `host` show them; `languages` are the ones to choose from (never empty).
    OptionsPanel(PanelFrames& frames, PanelFlow& flow, GameEngine& engine, PanelHost& host,
                 PlayerFiles& files, const std::vector<std::string>& languages);

    void Open();
    // ScoreOK: the pending choices become the active options, after a question when a new
    // number of colours would end the game in progress.
    void SaveSettings();
    void UkryjUstawienia();  // ScoreDelete: the pending choices are dropped

    void OpenColourQuestion();
    void ColourChangeConfirmed();  // okno2ok: the choices are applied and a new game starts
    void ColourChangeCancelled();  // okno2anuluj: back to the panel, the choices kept

    // The handlers of the panel's controls.
    void BoxClick(const ControlDeclaration& box);  // Check1Click, Check2Click, Check3Click
    void ColourClick(int colours);                 // Ilek1Click, ilek2Click, Ilek3Click
    void langbMouseDown();
    void langbMouseUp();
    void langnMouseDown();
    void langnMouseUp();

private:
    // The choices with the colour count they would put in play (with none ticked, the active one).
    GameOptions Chosen() const;
    bool EndsTheGame() const;
    void ApplyChoices();
    void CloseColourQuestion();
    void ConnectControls();
    ImageButton* Box(const ControlDeclaration& box) const;
    void TickBox(ImageButton* box, bool ticked);
    void ShowColourChoice();
    void ShowArrows();
    void StepLanguage(int step);
    void ShowLanguage(const std::string& name);
    int LastLanguage() const;

    PanelFrames& frames_;
    PanelFlow& flow_;
    GameEngine& engine_;
    PanelHost& host_;
    PlayerFiles& files_;
    const std::vector<std::string>& languages_;
    // The options as the player is editing them. ColorCount is 0 while no choice is ticked (the
    // active count is none of 5, 7 and 9 and the player has not picked one).
    GameOptions PendingOptions_;
    int languageIndex_ = 0;  // where PendingOptions_.Language stands in the languages, from 0

    ImageButton* Ilek1;
    ImageButton* ilek2;
    ImageButton* Ilek3;
    ImageButton* langb;
    ImageButton* langn;
    QLabel* optlang;
};

}  // namespace rondelo
