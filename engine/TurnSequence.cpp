// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <vector>

#include "BoardCells.h"
#include "GameEngine.h"

namespace rondelo {

void GameEngine::PlanszaMouseDown(int X, int Y) {
    if (TurnAnimating()) return;
    // Negative pixels are refused first: integer division rounds toward zero, so X = -10 would
    // otherwise fall into cell 0.
    if (X < 0 || Y < 0) return;
    const int x = X / CellPixels;
    const int y = Y / CellPixels;
    if (!OnBoard(x, y)) return;

    // A ball selects itself unless it is already the selected one; an empty cell starts a move
    // only while a ball is selected, and otherwise the click does nothing.
    if (Game_.Board[x][y] > 0) {
        if (x != SelX || y != SelY) SelectBall(x, y);
    } else if (SelX != -1) {
        StartMove(x, y);
    }
}

void GameEngine::SelectBall(int x, int y) {
    host_.GrajDzwiek(Sound::Klik);
    // The undo copy is taken at each selection, but only a found path sets UndoAvailable_, so undo
    // restores the board as it was when the moved ball was picked.
    TakeUndoCopy();
    SetTimer(Timer::Podskoki, false);
    AnimFrame = 0;
    TBallCell previous{-1, -1, 0};
    if (SelX != -1) {
        previous = {SelX, SelY, Game_.Board[SelX][SelY]};
        // The old ball is painted at rest so it is not left in a mid-bounce frame.
        host_.Zamaluj(CellPixel(SelX), CellPixel(SelY), previous.Color, RestFrame, "");
    }
    SelX = x;
    SelY = y;
    SetTimer(Timer::Podskoki, true);
    host_.Report(BallPicked{{x, y, Game_.Board[x][y]}, previous});
}

void GameEngine::StartMove(int x, int y) {
    TargetX = x;
    TargetY = y;
    PathFind();
    // A refused move keeps the selection and its bounce as they were.
    if (!PathFound) {
        host_.GrajDzwiek(Sound::Noway);
        host_.Report(MoveRefused{{SelX, SelY, Game_.Board[SelX][SelY]}, {x, y, 0}});
        return;
    }
    host_.GrajDzwiek(Sound::Klik);
    UndoAvailable_ = true;
    SetTimer(Timer::Podskoki, false);
    // The ball now travels in Path; the first move tick repaints its old cell.
    Game_.Board[SelX][SelY] = 0;
    SelX = SelY = -1;
    // Starting at 0.5 makes the first RuchTimer tick a half step from Path[0] toward Path[1].
    MovePos = 0.5;
    SetTimer(Timer::Ruch, true);
    host_.Report(BallRolling{Path});
}

void GameEngine::PodskokiTimer() {
    // A bounce brought back without a selection (the board was replaced meanwhile) has no ball.
    if (!OnBoard(SelX, SelY)) return;
    // AnimFrame indexes BounceFrames 0..3; any other value starts the cycle again at 0.
    if (AnimFrame > 3 || AnimFrame < 0) AnimFrame = 0;
    host_.Zamaluj(CellPixel(SelX), CellPixel(SelY), Game_.Board[SelX][SelY],
                  BounceFrames[AnimFrame], "");
    ++AnimFrame;
}

void GameEngine::BeginPlacing(int n) {
    // Next has slots 1..5, so no placement can hold more balls.
    Game_.ToPlace = std::clamp<int>(n, 0, static_cast<int>(Game_.Next.size()) - 1);
    CheckList.assign(Game_.ToPlace, TBallCell{});
    AnimFrame = 1;
    SetTimer(Timer::PokazNowe, true);
}

// Each ball takes three ticks (1 picks and shows the cell, 2 grows it, 3 rests it and writes the
// board), taken from Next[ToPlace] downward: with ToPlace 3, Next[3] goes first and its cell into
// CheckList[2].
void GameEngine::PokazNoweTimer() {
    if (Game_.ToPlace <= 0) {
        EndPlacement();
        return;
    }
    if (AnimFrame > 3) AnimFrame = 1;
    const int32_t colour = Game_.Next[Game_.ToPlace];
    switch (AnimFrame) {
        case 1:
            ShowNewBallFirstFrame();
            break;
        case 2:
            host_.Zamaluj(CellPixel(NewX), CellPixel(NewY), colour, 2, "");
            break;
        case 3:
            host_.Zamaluj(CellPixel(NewX), CellPixel(NewY), colour, RestFrame, "");
            Game_.Board[NewX][NewY] = colour;
            --Game_.ToPlace;
            host_.Report(BallPlaced{{NewX, NewY, colour}});
            break;
        default:
            break;
    }
    ++AnimFrame;
}

void GameEngine::ShowNewBallFirstFrame() {
    random_->Reseed();
    std::vector<TBallCell> emptyCells;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            if (Game_.Board[x][y] == 0) emptyCells.push_back({x, y, 0});
        }
    }
    // On a full board, CheckList entries 0..ToPlace-1 belong to balls still unplaced and are
    // dropped; with ToPlace 2 of 3, entries 0 and 1 go and entry 2 stays.
    if (emptyCells.empty()) {
        // Only the balls that did get a cell are checked.
        const auto unplaced = std::min<size_t>(Game_.ToPlace, CheckList.size());
        CheckList.erase(CheckList.begin(), CheckList.begin() + unplaced);
        Game_.ToPlace = 0;
        return;
    }
    host_.GrajDzwiek(Sound::Pokaz);
    // Only empty cells are listed, so the new ball never lands on a ball already written to the
    // board.
    NewIndex = random_->Uniform(0, static_cast<int>(emptyCells.size()) - 1);
    NewX = emptyCells[NewIndex].X;
    NewY = emptyCells[NewIndex].Y;
    const int32_t colour = Game_.Next[Game_.ToPlace];
    host_.Zamaluj(CellPixel(NewX), CellPixel(NewY), colour, 1, "");
    CheckList[Game_.ToPlace - 1] = {NewX, NewY, colour};
}

void GameEngine::EndPlacement() {
    SetTimer(Timer::PokazNowe, false);
    SprawdzLinie();
    // After a line the colours just placed stay in Next and come again in the next placement.
    if (Game_.LinesFound) return;
    Game_.ToPlace = BallsPerPlacement;
    CheckList.assign(BallsPerPlacement, TBallCell{});
    AnimFrame = 1;
    Losuj();
    if (Game_.ShowNext) SetTimer(Timer::PokazNastepne, true);
}

void GameEngine::PokazNastepneTimer() {
    // EndPlacement sets AnimFrame to 1, so frames 1, 2 and 3 are drawn and the fourth tick stops
    // the timer.
    if (AnimFrame > 3) {
        SetTimer(Timer::PokazNastepne, false);
        return;
    }
    host_.Zamaluj2(AnimFrame);
    ++AnimFrame;
}

}  // namespace rondelo
