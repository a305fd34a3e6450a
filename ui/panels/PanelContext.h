// SPDX-License-Identifier: GPL-3.0-or-later
// What every panel family gets: the window around the panels and the way between panels.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "GameEngine.h"
#include "HighScores.h"
#include "LanguageTexts.h"
#include "Options.h"
#include "PanelState.h"

class QWidget;

namespace rondelo {

class SpriteSet;

// What the panels need from the window around them.
struct PanelContext {
    QWidget* window = nullptr;  // parent of every panel control
    GameEngine* engine = nullptr;
    const SpriteSet* sprites = nullptr;
    const TextTable* texts = nullptr;  // the current language
    HighScoreTable* highScores = nullptr;
    std::function<void(std::string_view)> playSound;  // GrajDzwiek
    std::function<void(bool)> setToolbarEnabled;
    std::function<void()> saveHighScores;  // writes the table to its file
    std::function<void()> closeGame;  // writes the scores, releases the sprites, ends the program
    std::function<void(QWidget*, bool)> routeHover;  // the window's one router of enter/leave
    std::filesystem::path saveFolder;                // where the saved games are kept
    // Runs file work; a failure is shown to the player as the window shows file errors, and
    // reported as false.
    std::function<bool(const std::function<void()>&)> reportFileErrors;
    // What the options panel needs of the window: the languages to choose from, the settings
    // file's folder, and showing the options it made active.
    const std::vector<std::string>* languages = nullptr;  // never empty
    std::filesystem::path settingsFolder;
    std::function<void()> zmienJezyk;       // captions and hints in the active language
    std::function<void(bool)> showPreview;  // the next colours drawn (true) or blanked
    // The balls on the board and in the preview drawn with their symbols (true) or without.
    std::function<void(bool)> showSymbols;
};

// The open panel's code, as the families read and change it.
class PanelFlow {
public:
    virtual PanelState State() const = 0;
    virtual void SetState(PanelState state) = 0;
    virtual void PokazOkno() = 0;  // shows the panel that State() names

protected:
    ~PanelFlow() = default;
};

}  // namespace rondelo
