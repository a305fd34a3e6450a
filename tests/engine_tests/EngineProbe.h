// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's private state and single turn steps, opened for the engine's own tests that set
// up a position or check one step.
#pragma once

#include "GameEngine.h"

namespace rondelo {

// Gives the engine's own tests a view of its private state and its single turn steps. Each public
// reference is bound once, in the constructor, to the matching engine member, so writing through
// it sets up a position in that engine directly. Each method only forwards one step, such as
// drawing colours, finding a path, checking lines or starting a placement, without driving the
// timers. The probe holds a reference, so it must not outlive the engine it was built on.
class EngineProbe {
public:
    // Binding happens only here, so a probe can never be pointed at another engine later.
    explicit EngineProbe(GameEngine& engine)
        : engine_(engine),
          Game(engine.Game_),
          Path(engine.Path),
          CheckList(engine.CheckList),
          RemoveList(engine.RemoveList),
          SelX(engine.SelX),
          SelY(engine.SelY),
          TargetX(engine.TargetX),
          TargetY(engine.TargetY),
          PathFound(engine.PathFound),
          MovePos(engine.MovePos),
          UndoAvailable(engine.UndoAvailable_),
          SavedTimers(engine.SavedTimers),
          PlanszaEnabled(engine.PlanszaEnabled_) {}

    void Losuj() { engine_.Losuj(); }
    void PathFind() { engine_.PathFind(); }
    void SprawdzLinie() { engine_.SprawdzLinie(); }
    void BeginPlacing(int n) { engine_.BeginPlacing(n); }
    void SetTimer(Timer timer, bool on) { engine_.SetTimer(timer, on); }
    int32_t RemovalPoints(int n) const { return engine_.RemovalPoints(n); }

private:
    GameEngine& engine_;

public:
    TGra& Game;
    std::vector<TBallCell>& Path;
    std::vector<TBallCell>& CheckList;
    std::vector<TBallCell>& RemoveList;
    int32_t& SelX;
    int32_t& SelY;
    int32_t& TargetX;
    int32_t& TargetY;
    bool& PathFound;
    double& MovePos;
    bool& UndoAvailable;
    std::array<bool, TimerCount>& SavedTimers;
    bool& PlanszaEnabled;
};

}  // namespace rondelo
