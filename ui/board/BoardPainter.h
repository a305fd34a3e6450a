// SPDX-License-Identifier: GPL-3.0-or-later
// Paints board cells, half-step positions and the next-colours preview onto persistent pictures,
// asking the controls that show them to repaint only the area that changed.
#pragma once

#include <QImage>
#include <memory>
#include <string_view>

#include "Game.h"

class QWidget;

namespace rondelo {

class SpriteSet;

class BoardPainter {
public:
    static constexpr int BoardPixels = BoardSize * CellPixels;  // 405
    static constexpr int PreviewWidth = 3 * CellPixels;         // 135
    static constexpr QPoint Origin{211, 141};  // the board's place on the window's background

    // `ratio` is the screen's device pixels per pixel; the pictures have that many more pixels
    // and carry it as their device pixel ratio, while every position here stays in the layout's
    // pixels.
    BoardPainter(const SpriteSet& sprites, const TGra& game, qreal ratio = 1);

    const QImage& Board() const { return *board_; }
    const QImage& Preview() const { return *preview_; }
    // The pictures for the controls that show them, which keep them as long as they live.
    std::shared_ptr<const QImage> SharedBoard() const { return board_; }
    std::shared_ptr<const QImage> SharedPreview() const { return preview_; }
    // The controls that show Board() and Preview(); either may be null.
    void Attach(QWidget* boardView, QWidget* previewView);

    void Zamaluj(int X, int Y, int Colour, int Frame, std::string_view Mode);
    void Zamaluj3(int Column, int Row, int Colour, int Frame);
    void Zamaluj2(int Frame);
    void WyczyscPlansze();
    void NoNextShow();
    void ZamalujLoadedNext();

private:
    void Draw(QImage& target, QWidget* view, int x, int y, const QImage& sprite);
    QImage Canvas(int width, int height) const;
    QImage EmptyGrid() const;
    QImage EmptyPreview() const;

    const SpriteSet& sprites_;
    const TGra& game_;
    qreal ratio_;
    std::shared_ptr<QImage> board_;
    std::shared_ptr<QImage> preview_;
    QWidget* boardView_ = nullptr;
    QWidget* previewView_ = nullptr;
};

}  // namespace rondelo
