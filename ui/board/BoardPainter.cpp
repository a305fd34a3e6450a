// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPainter.h"

#include <QPainter>

#include "BoardCells.h"
#include "PictureView.h"
#include "controls/PaintExposed.h"
#include "sprites/Assets.h"
#include "sprites/SpriteSet.h"

namespace rondelo {

namespace {
// The colour of an empty preview.
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr int BallInset = 2;
}  // namespace

// At a ratio DrawnForRatio accepts, the window background is loaded and the board starts as a null
// picture; otherwise the background stays null and the board starts with its own grid.
BoardPainter::BoardPainter(const SpriteSet& sprites, const TGra& game, qreal ratio)
    : sprites_(sprites),
      game_(game),
      ratio_(ratio),
      background_(DrawnForRatio(ratio) ? BandedPicture(u"plansza", ratio) : BandedPicture()),
      board_(std::make_shared<QImage>(EmptyBoard())),
      preview_(std::make_shared<QImage>(EmptyPreview())) {}

// A picture of `width` x `height` pixels of the layout, with as many device pixels as the screen
// shows there.
QImage BoardPainter::Canvas(int width, int height) const {
    // toSize rounds each side: at ratio 1.5 the 135 x 45 preview becomes 203 x 68 device pixels.
    QImage canvas((QSizeF(width, height) * ratio_).toSize(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio_);
    return canvas;
}

QImage BoardPainter::EmptyPreview() const {
    QImage preview = Canvas(PreviewWidth, CellPixels);
    preview.fill(Silver);
    return preview;
}

void BoardPainter::PaintEmptyGrid(QPainter& painter, const QRegion& exposed) const {
    // -Origin shifts the window background so that the board's place on it lands at (0, 0).
    PaintExposed(painter, background_, exposed, -Origin);
}

// The empty grid with pixels of its own. A resampled background differs from the resampled grid
// along the board's edge, so at such a ratio the grid is loaded itself.
QImage BoardPainter::EmptyGrid() const {
    // A null background means this ratio has no window background, so the grid picture is loaded
    // by name.
    if (background_.isNull()) return LoadScreenPicture(u"siatka", ratio_);
    QImage grid = Canvas(BoardPixels, BoardPixels);
    QPainter painter(&grid);
    PaintEmptyGrid(painter, grid.rect());
    return grid;
}

QImage BoardPainter::EmptyBoard() const {
    return background_.isNull() ? EmptyGrid() : QImage();
}

QImage& BoardPainter::BoardToDrawOn() {
    // The first drawing on a null board gives it pixels of its own, the empty grid.
    if (board_->isNull()) *board_ = EmptyGrid();
    return *board_;
}

void BoardPainter::Attach(PictureView* boardView, PictureView* previewView) {
    boardView_ = boardView;
    previewView_ = previewView;
    if (boardView_) {
        boardView_->setStandIn([this](QPainter& painter, const QRegion& exposed) {
            PaintEmptyGrid(painter, exposed);
        });
    }
}

void BoardPainter::Draw(QImage& target, PictureView* view, std::vector<DrawnBall>& drawn, int x,
                        int y, const QImage& sprite, std::optional<DrawnBall> ball) {
    if (sprite.isNull()) return;
    {
        QPainter painter(&target);
        // Source mode replaces the pixels under the sprite rather than blending with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(x, y, sprite);
    }
    // toAlignedRect rounds out to whole layout pixels, so the area covers the sprite even at a
    // fractional ratio.
    const QRect area = QRectF(QPointF(x, y), sprite.deviceIndependentSize()).toAlignedRect();
    // Only balls wholly covered are dropped; those partly covered stay, so RedrawBalls still draws
    // their visible edges.
    std::erase_if(drawn, [&](const DrawnBall& old) { return area.contains(old.Area); });
    if (ball) {
        ball->Area = area;
        drawn.push_back(*ball);
    }
    if (view) view->update(area);
}

const QImage& BoardPainter::SpriteOf(const DrawnBall& ball) const {
    return ball.Frame == 0 ? sprites_.Half(ball.Colour, ball.Vertical)
                           : sprites_.Ball(ball.Colour, ball.Frame);
}

void BoardPainter::Zamaluj(int X, int Y, int Colour, int Frame, std::string_view Mode) {
    // Colour 0 with frame 0 erases: no mode paints the cell's empty sprite at its corner, "ev" and
    // "eh" erase a half-step sprite; any other mode draws nothing.
    if (Colour == 0 && Frame == 0) {
        if (Mode.empty()) {
            Draw(BoardToDrawOn(), boardView_, boardBalls_, X, Y,
                 sprites_.Empty(X / CellPixels, Y / CellPixels));
        } else if (Mode == "ev" || Mode == "eh") {
            Draw(BoardToDrawOn(), boardView_, boardBalls_, X + BallInset, Y + BallInset,
                 sprites_.Erase(Mode == "ev"));
        }
        return;
    }
    std::optional<DrawnBall> ball;
    // No mode draws a whole ball in Frame; "v" and "h" draw the half-step sprite, which uses frame
    // 0; any other mode draws nothing.
    if (Mode.empty()) {
        ball = DrawnBall{Colour, Frame, false, {}};
    } else if (Mode == "v" || Mode == "h") {
        ball = DrawnBall{Colour, 0, Mode == "v", {}};
    }
    if (ball) {
        Draw(BoardToDrawOn(), boardView_, boardBalls_, X + BallInset, Y + BallInset,
             SpriteOf(*ball), ball);
    }
}

void BoardPainter::Zamaluj3(int Column, int Row, int Colour, int Frame) {
    // Column 2 and row 3 give X = 90 and Y = 135.
    Zamaluj(Column * CellPixels, Row * CellPixels, Colour, Frame, {});
}

void BoardPainter::Zamaluj2(int Frame) {
    // With ShowNext off the preview keeps what it shows.
    if (!game_.ShowNext) return;
    for (int i = 1; i <= 3; ++i) {
        const DrawnBall ball{game_.Next[i], Frame, false, {}};
        // Right to left: Next[1] at x = 92, Next[3] at x = 2.
        Draw(*preview_, previewView_, previewBalls_, CellPixels * (3 - i) + BallInset, BallInset,
             SpriteOf(ball), ball);
    }
}

void BoardPainter::WyczyscPlansze() {
    *board_ = EmptyBoard();
    *preview_ = EmptyPreview();
    boardBalls_.clear();
    previewBalls_.clear();
    if (boardView_) boardView_->update();
    if (previewView_) previewView_->update();
}

void BoardPainter::NoNextShow() {
    for (int slot = 0; slot < 3; ++slot) {
        // Drawn at the slot's corner without inset, so each sprite covers its slot and the balls
        // under it leave the list.
        Draw(*preview_, previewView_, previewBalls_, slot * CellPixels, 0, sprites_.NoNext());
    }
}

// Next[1] leftmost, unlike the regular drawing, until the preview is next drawn.
void BoardPainter::ZamalujLoadedNext() {
    for (int i = 1; i <= 3; ++i) {
        const DrawnBall ball{game_.Next[i], RestFrame, false, {}};
        // Next[1] at x = 2, Next[3] at x = 92.
        Draw(*preview_, previewView_, previewBalls_, CellPixels * (i - 1) + BallInset, BallInset,
             SpriteOf(ball), ball);
    }
}

void BoardPainter::RedrawBalls() {
    // Drawn again in their order, so a ball drawn over another's edge stays on top.
    for (auto [target, view, drawn] : {std::tuple{board_.get(), boardView_, &boardBalls_},
                                       std::tuple{preview_.get(), previewView_, &previewBalls_}}) {
        // A copy, because Draw changes the list: each ball's old entry lies within its new area
        // and is dropped, then the ball is added again, so the order stays the same.
        const std::vector<DrawnBall> balls = *drawn;
        for (const DrawnBall& ball : balls) {
            Draw(*target, view, *drawn, ball.Area.x(), ball.Area.y(), SpriteOf(ball), ball);
        }
    }
}

}  // namespace rondelo
