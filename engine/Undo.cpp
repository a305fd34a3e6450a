// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardCells.h"
#include "GameEngine.h"

namespace rondelo {

namespace {

constexpr int UndoSlots = 3;

}  // namespace

void GameEngine::TakeUndoCopy() {
    UndoScore = Game_.Score;
    UndoBoard = Game_.Board;
    // Only Next slots 1..3 are copied, so undo restores these and leaves any further slots as they
    // are.
    for (int k = 1; k <= UndoSlots; ++k) UndoNext[k] = Game_.Next[k];
}

void GameEngine::Image8Click() {
    host_.GrajDzwiek(Sound::Klik);
    // The click sound plays even when undo is refused; UndoAvailable_ is cleared below, so each
    // move can be undone once.
    if (!UndoAvailable_ || TurnAnimating()) return;

    SetTimer(Timer::Podskoki, false);
    SetScore(UndoScore);
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const int32_t colour = UndoBoard[x][y];
            Game_.Board[x][y] = colour;
            // Empty cells are painted with colour 0 and frame 0, which clears any ball drawn there
            // since the copy.
            host_.Zamaluj(CellPixel(x), CellPixel(y), colour, colour != 0 ? RestFrame : 0, "");
        }
    }
    for (int k = 1; k <= UndoSlots; ++k) Game_.Next[k] = UndoNext[k];
    host_.Zamaluj2(RestFrame);
    UndoAvailable_ = false;
    host_.Report(MoveUndone{});
}

}  // namespace rondelo
