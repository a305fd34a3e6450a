// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's side of saving, loading and the options panel.
#include "BoardCells.h"
#include "GameEngine.h"

#include <utility>

namespace rondelo {

namespace {

constexpr int NextSlots = 3;

}  // namespace

SavedGameState GameEngine::Snapshot() const {
    SavedGameState saved;
    saved.Board = Game_.Board;
    saved.Score = Game_.Score;
    for (int k = 1; k <= NextSlots; ++k) saved.Next[k] = Game_.Next[k];
    saved.ColorCount = Game_.ColorCount;
    saved.ShowNext = Game_.ShowNext;
    return saved;
}

// The timers were stopped by the panel's pause and stay so; the game waits for a click.
void GameEngine::LoadGame(const SavedGameState& saved, std::string name) {
    host_.WyczyscPlansze();
    host_.SetToolbarEnabled(true);
    SetPlanszaEnabled(true);
    SelX = SelY = TargetX = TargetY = -1;
    Game_.ToPlace = BallsPerPlacement;
    CheckList.assign(BallsPerPlacement, TBallCell{});
    Game_.LinesFound = false;
    AnimFrame = 1;
    Game_.GameOver = false;
    UndoAvailable_ = false;
    Game_.Board = saved.Board;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const int32_t colour = Game_.Board[x][y];
            if (colour > 0) host_.Zamaluj(CellPixel(x), CellPixel(y), colour, RestFrame, "");
        }
    }
    SetScore(saved.Score);
    for (int k = 1; k <= NextSlots; ++k) Game_.Next[k] = saved.Next[k];
    host_.ZamalujLoadedNext();
    Game_.ShowNext = saved.ShowNext;
    if (!Game_.ShowNext) host_.NoNextShow();
    Game_.ColorCount = saved.ColorCount;
    host_.Report(GameLoaded{std::move(name)});
}

void GameEngine::ApplyOptions(const GameOptions& options) {
    static_cast<GameOptions&>(Game_) = options;
    host_.Report(OptionsApplied{options});
}

}  // namespace rondelo
