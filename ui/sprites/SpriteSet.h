#pragma once

#include <QImage>
#include <array>

#include "AssetNames.h"

namespace rondelo {

// The sprites the board, the preview, the buttons and the tooltips draw with, loaded once at
// start-up for the window's device pixel ratio (see LoadScreenPicture). A look-up outside the
// tables returns a null image, which painters skip.
class SpriteSet {
public:
    void Load(qreal ratio = 1);

    const QImage& Ball(int colour, int frame) const;      // colour 1..9, frame 1..5
    const QImage& Half(int colour, bool vertical) const;  // medium ball across a grid line
    const QImage& Erase(bool vertical) const;             // the grid line without a ball
    const QImage& Empty(int column, int row) const;       // the empty cell, corners rounded
    const QImage& NoNext() const;
    const QImage& Toolbar(int number, ButtonState state) const;  // number 1..11
    const QImage& Ok(ButtonState state) const;
    const QImage& Cancel(ButtonState state) const;
    const QImage& Check(bool ticked) const;
    const QImage& Arrow(ArrowDirection direction, ArrowState state) const;
    const QImage& Hint() const;

private:
    // Colours and button numbers from 0 for 1, button and arrow looks by their enums, empty
    // cells {plain, top-left, top-right, bottom-left, bottom-right}, half steps {horizontal,
    // vertical}.
    std::array<std::array<QImage, 5>, 9> BallSprites;
    std::array<std::array<QImage, 2>, 9> HalfSprites;
    QImage EraseHSprite;
    QImage EraseVSprite;
    std::array<QImage, 5> EmptySprites;
    QImage NoNextSprite;
    std::array<std::array<QImage, ButtonStateCount>, ToolbarPictureCount> ToolbarSprites;
    std::array<QImage, ButtonStateCount> OkSprites;
    std::array<QImage, ButtonStateCount> CancelSprites;
    std::array<QImage, 2> CheckSprites;
    std::array<std::array<QImage, ArrowStateCount>, ArrowDirectionCount> ArrowSprites;
    QImage HintIcon;
};

}  // namespace rondelo
