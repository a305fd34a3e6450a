#include "BoardCells.h"
#include "GameEngine.h"

namespace rondelo {

namespace {

constexpr int UndoSlots = 3;

}  // namespace

void GameEngine::TakeUndoCopy() {
    UndoScore = Game.Score;
    UndoBoard = Game.Board;
    for (int k = 1; k <= UndoSlots; ++k) UndoNext[k] = Game.Next[k];
}

void GameEngine::Image8Click() {
    host_.GrajDzwiek("klik");
    if (!UndoAvailable || TurnAnimating()) return;

    SetTimer(Timer::Podskoki, false);
    Game.Score = UndoScore;
    host_.ShowScore(Game.Score);
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const int32_t colour = UndoBoard[x][y];
            Game.Board[x][y] = colour;
            host_.Zamaluj(CellPixel(x), CellPixel(y), colour, colour != 0 ? RestFrame : 0, "");
        }
    }
    for (int k = 1; k <= UndoSlots; ++k) Game.Next[k] = UndoNext[k];
    host_.Zamaluj2(RestFrame);
    UndoAvailable = false;
}

}  // namespace rondelo
