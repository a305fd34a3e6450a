// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's private state, opened for the tests that set up a position or check a step.
#pragma once

#include "GameEngine.h"

namespace rondelo {

class EngineProbe {
public:
    explicit EngineProbe(GameEngine& engine)
        : Game(engine.Game_),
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
