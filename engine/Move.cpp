// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardCells.h"
#include "GameEngine.h"

namespace rondelo {

namespace {

constexpr int HalfCell = 22;
constexpr int HalfSizeFrame = 2;

// Where the sprite over a grid line starts, relative to the cell the ball rolls into: the
// leftward or upward offset is one pixel further, so the line between cells k-1 and k is
// always crossed at 45k - 23 whichever way the ball goes.
int StraddleOffset(int delta) {
    return delta < 0 ? delta - 1 : delta;
}

}  // namespace

void GameEngine::RuchTimer() {
    const double last = static_cast<double>(Path.size()) - 1;
    if (MovePos > last) {
        Arrive();
        return;
    }
    const auto i = static_cast<size_t>(MovePos);
    if (MovePos != static_cast<double>(i)) {
        HalfStep(i);
    } else {
        WholeStep(i);
    }
    MovePos += 0.5;
}

void GameEngine::HalfStep(size_t i) {
    const TBallCell& from = Path[i];
    const TBallCell& to = Path[i + 1];
    if (to.X > from.X) {
        MoveDX = -HalfCell, MoveDY = 0;
    } else if (to.X < from.X) {
        MoveDX = HalfCell, MoveDY = 0;
    } else if (to.Y > from.Y) {
        MoveDX = 0, MoveDY = -HalfCell;
    } else if (to.Y < from.Y) {
        MoveDX = 0, MoveDY = HalfCell;
    }
    host_.Zamaluj(CellPixel(from.X), CellPixel(from.Y), 0, 0, "");
    const int colour = Path[0].Color;
    const int px = CellPixel(to.X);
    const int py = CellPixel(to.Y);
    if (MoveDX != 0) {
        host_.Zamaluj(px + StraddleOffset(MoveDX), py, colour, HalfSizeFrame, "v");
    } else if (MoveDY != 0) {
        host_.Zamaluj(px, py + StraddleOffset(MoveDY), colour, HalfSizeFrame, "h");
    }
}

void GameEngine::WholeStep(size_t i) {
    const TBallCell& cell = Path[i];
    const int px = CellPixel(cell.X);
    const int py = CellPixel(cell.Y);
    if (MoveDX != 0) {
        host_.Zamaluj(px + StraddleOffset(MoveDX), py, 0, 0, "ev");
    } else if (MoveDY != 0) {
        host_.Zamaluj(px, py + StraddleOffset(MoveDY), 0, 0, "eh");
    }
    host_.Zamaluj(px, py, Path[0].Color, RestFrame, "");
}

void GameEngine::Arrive() {
    const TBallCell target = Path.back();
    Game_.Board[target.X][target.Y] = Path[0].Color;
    SetTimer(Timer::Ruch, false);
    host_.Report(BallMoved{Path.front(), target});
    CheckList = {target};
    SprawdzLinie();
    if (!Game_.LinesFound) BeginPlacing(BallsPerPlacement);
}

}  // namespace rondelo
