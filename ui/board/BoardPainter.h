// SPDX-License-Identifier: GPL-3.0-or-later
// Paints board cells, half-step positions and the next-colours preview onto persistent pictures,
// asking the controls that show them to repaint only the area that changed.
#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Game.h"
#include "WindowLayout.h"
#include "sprites/BandedPicture.h"

class QPainter;
class QRegion;

namespace rondelo {

class PictureView;
class SpriteSet;

class BoardPainter {
public:
    static constexpr int BoardPixels = BoardSize * CellPixels;  // 405
    static constexpr int PreviewWidth = 3 * CellPixels;         // 135
    static constexpr QPoint Origin = kBoardOrigin;  // the board's place on the window's background

    // `ratio` is the screen's device pixels per pixel; the pictures have that many more pixels
    // and carry it as their device pixel ratio, while every position here stays in the layout's
    // pixels.
    BoardPainter(const SpriteSet& sprites, const TGra& game, qreal ratio = 1);

    // The board's picture is null while the board shows the empty grid, where the grid is the
    // window's background at the board's place: the board then has no pixels of its own, and
    // its control paints the background there (PaintEmptyGrid). The first ball drawn on it gives
    // it its own, the grid under the ball. (At a screen ratio the background is resampled for,
    // the board always has its own.)
    const QImage& Board() const { return *board_; }
    const QImage& Preview() const { return *preview_; }
    // The pictures for the controls that show them, which keep them as long as they live.
    std::shared_ptr<const QImage> SharedBoard() const { return board_; }
    std::shared_ptr<const QImage> SharedPreview() const { return preview_; }
    // The controls that show Board() and Preview(); either may be null. The board's control
    // paints the empty grid while the board has no picture.
    void Attach(PictureView* boardView, PictureView* previewView);
    void PaintEmptyGrid(QPainter& painter, const QRegion& exposed) const;

    void Zamaluj(int X, int Y, int Colour, int Frame, std::string_view Mode);
    void Zamaluj3(int Column, int Row, int Colour, int Frame);
    void Zamaluj2(int Frame);
    void WyczyscPlansze();
    void NoNextShow();
    void ZamalujLoadedNext();

    // Draws every ball that shows on the board and in the preview again, as the sprite set now
    // draws it (after the balls took on or put off their symbols), wherever and in whatever
    // frame it was last drawn.
    void RedrawBalls();

private:
    // A ball sprite as it was drawn: where, which colour, and the frame (1..5) or, across a grid
    // line, the half-step sprite (Frame 0, Vertical telling which).
    struct DrawnBall {
        int Colour = 0;
        int Frame = 0;
        bool Vertical = false;
        QRect Area;  // set when drawn
    };

    const QImage& SpriteOf(const DrawnBall& ball) const;
    // Copies `sprite` to (x, y), and keeps `drawn` to the balls that still show: those the
    // sprite covers whole are gone, and `ball`, if given, is added.
    void Draw(QImage& target, PictureView* view, std::vector<DrawnBall>& drawn, int x, int y,
              const QImage& sprite, std::optional<DrawnBall> ball = std::nullopt);
    QImage Canvas(int width, int height) const;
    QImage EmptyGrid() const;
    QImage EmptyBoard() const;  // the board's picture while it shows the empty grid
    QImage& BoardToDrawOn();
    QImage EmptyPreview() const;

    const SpriteSet& sprites_;
    const TGra& game_;
    qreal ratio_;
    BandedPicture background_;  // the window's, which holds the empty grid
    std::shared_ptr<QImage> board_;
    std::shared_ptr<QImage> preview_;
    PictureView* boardView_ = nullptr;
    PictureView* previewView_ = nullptr;
    std::vector<DrawnBall> boardBalls_;  // in the order they were drawn
    std::vector<DrawnBall> previewBalls_;
};

}  // namespace rondelo
