// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine asks of its surroundings. The window implements it; tests record it.
#pragma once

#include <cstdint>
#include <string_view>

#include "Game.h"
#include "GameEvents.h"
#include "PanelState.h"
#include "Sound.h"

namespace rondelo {

class GameHost {
public:
    virtual ~GameHost() = default;

    // Painting onto the board picture (pixels) and the preview picture.
    virtual void Zamaluj(int X, int Y, int Colour, int Frame, std::string_view Mode) = 0;
    virtual void Zamaluj2(int Frame) = 0;
    virtual void Zamaluj3(int Column, int Row, int Colour, int Frame) = 0;
    virtual void WyczyscPlansze() = 0;
    virtual void NoNextShow() = 0;
    // A loaded game's Next[1..3] at rest, Next[1] leftmost, until the next regular drawing.
    virtual void ZamalujLoadedNext() = 0;

    virtual void GrajDzwiek(Sound sound) = 0;
    virtual void ShowScore(int32_t score) = 0;
    virtual void SetBoardEnabled(bool enabled) = 0;
    virtual void SetToolbarEnabled(bool enabled) = 0;
    virtual void TimerSwitched(Timer timer, bool on) = 0;
    virtual void PokazOkno(PanelState state) = 0;

    // Points of the tenth (lowest) row of the high-score table.
    virtual int32_t TenthHighScore() = 0;

    // What just happened, for whoever follows the game (see GameEvents.h).
    virtual void Report(const GameEvent& event) = 0;
};

}  // namespace rondelo
