// SPDX-License-Identifier: GPL-3.0-or-later
// One game's whole state and the operations of a turn, driven by presses and timer ticks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "GameHost.h"
#include "RandomSource.h"

namespace rondelo {

class GameEngine {
public:
    explicit GameEngine(GameHost& host, std::unique_ptr<RandomSource> random = MakeClockRandom());

    // --- What the window, the panels and the file layer read.
    const TGra& Game() const { return Game_; }
    bool UndoAvailable() const { return UndoAvailable_; }
    // The cell of the ball picked for the next move; X is -1 while none is picked.
    TBallCell Selection() const { return {SelX, SelY, 0}; }
    // A roll, appearance, removal or preview is drawing: presses, undo and saving wait for it.
    bool TurnAnimating() const;
    bool BoardHasBalls() const;

    // --- Commands of the panels.
    SavedGameState Snapshot() const;  // the running game, as a save stores it
    // Replaces the running game with a checked saved one and paints it; the timers stay stopped
    // and toolbar and board are enabled, so the game waits for the player's next click.
    // `name` is the saved game's, told with the event.
    void LoadGame(const SavedGameState& saved, std::string name = {});
    // Makes these the active options; the board, the preview and the pictures are the caller's to
    // redraw.
    void ApplyOptions(const GameOptions& options);
    void ClearNewHighScore() { Game_.NewHighScore = false; }
    void NowaGra();

    // --- The player's actions.
    void PlanszaMouseDown(int X, int Y);  // pixel position on the board picture
    void Image2Click();                   // new game, asking first when a game is under way
    void Image8Click();                   // undo

    // --- Pause of the overlay panels: remembers and stops the timers, disables toolbar and board.
    void Pauza(bool on);

    // --- Timers. The host maps each to a real timer and delivers its ticks.
    bool TimerOn(Timer timer) const { return timers_[static_cast<int>(timer)]; }
    void Tick(Timer timer);  // runs the handler only while that timer is on

private:
    // The engine's own tests set up positions and run single steps through this.
    friend class EngineProbe;

    // --- Steps of a turn.
    void Losuj();
    void PathFind();
    void SprawdzLinie();
    void BeginPlacing(int n);
    void KoniecGry();
    // The points a removal of n balls scores under the active options.
    int32_t RemovalPoints(int n) const;

    // --- Timer handlers, run by Tick.
    void SetTimer(Timer timer, bool on);
    void PokazNoweTimer();
    void PodskokiTimer();
    void RuchTimer();
    void UsunLinieTimer();
    void PokazNastepneTimer();

    void SetPlanszaEnabled(bool enabled);
    // The score becomes `score` and shows.
    void SetScore(int32_t score);
    // Tells of a turn that no timer moves any more, once.
    void SettleTurn();
    void TakeUndoCopy();
    void SelectBall(int x, int y);
    void StartMove(int x, int y);
    void HalfStep(size_t i);
    void WholeStep(size_t i);
    void Arrive();
    void ShowNewBallFirstFrame();
    void EndPlacement();

    GameHost& host_;
    std::unique_ptr<RandomSource> random_;
    std::array<bool, TimerCount> timers_{};
    // The game and the progress of the turn.
    TGra Game_;
    std::vector<TBallCell> Path;
    std::vector<TBallCell> CheckList;
    std::vector<TBallCell> RemoveList;

    int32_t SelX = -1, SelY = -1;
    int32_t TargetX = -1, TargetY = -1;
    bool PathFound = false;
    int32_t NewX = 0, NewY = 0, NewIndex = 0;
    int32_t AnimFrame = 0;
    int32_t MoveDX = 0, MoveDY = 0;
    double MovePos = 0;  // always a whole or a half number
    int32_t RemoveFrame = 0;

    int32_t UndoScore = 0;
    TBoard UndoBoard{};
    std::array<int32_t, 4> UndoNext{};  // slots 1..3
    bool UndoAvailable_ = false;

    std::array<bool, TimerCount> SavedTimers{};
    bool turnUnderWay_ = false;    // a timer of the turn came on since it last settled
    bool PlanszaEnabled_ = false;  // mirrors the board control: presses count only while true
};

}  // namespace rondelo
