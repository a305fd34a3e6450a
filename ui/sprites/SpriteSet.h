// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <array>
#include <optional>

#include "AssetNames.h"
#include "Assets.h"

namespace rondelo {

// The sprites the board, the preview, the buttons and the tooltips draw with, for one device
// pixel ratio (see LoadScreenPicture). Each picture is looked up at its first use and kept: the
// first frame shows only the toolbar, so the balls and the panels' pictures stay untouched in
// the program's data until a game or a panel needs them. A look-up outside the tables returns a
// null image, which painters skip.
class SpriteSet {
public:
    explicit SpriteSet(qreal ratio = 1) : ratio_(ratio) {}

    qreal Ratio() const { return ratio_; }

    // Whether the balls carry their colours' symbols. The two sets of balls are kept apart, so
    // switching back and forth loads each picture once; a set never shown is never loaded.
    bool Symbols() const { return symbols_; }
    void ShowSymbols(bool on) { symbols_ = on; }

    const QImage& Ball(int colour, int frame) const;      // colour 1..9, frame 1..5
    const QImage& Half(int colour, bool vertical) const;  // medium ball across a grid line
    const QImage& Erase(bool vertical) const;             // the grid line without a ball
    const QImage& Empty(int column, int row) const;       // the empty cell, corners rounded
    const QImage& NoNext() const;
    const QImage& Toolbar(int number, ButtonState state) const;  // number 1..11
    const QImage& Ok(ButtonState state) const;
    const QImage& Cancel(ButtonState state) const;
    const QImage& Delete(ButtonState state) const;
    const QImage& Check(bool ticked) const;
    const QImage& Arrow(ArrowDirection direction, ArrowState state) const;
    const QImage& Hint() const;

private:
    using Slot = std::optional<QImage>;
    template <typename NameOf>
    const QImage& Cached(Slot& slot, NameOf name, PictureSet set = PictureSet::Game) const;
    using ButtonSlots = std::array<Slot, ButtonStateCount>;
    // One look of a panel button, by the asset names of its kind.
    const QImage& FrameButton(ButtonSlots& looks, ButtonState state,
                              QString (*nameOf)(ButtonState)) const;
    PictureSet BallSet() const { return symbols_ ? PictureSet::SymbolBalls : PictureSet::Game; }

    qreal ratio_;
    bool symbols_ = false;
    // Ball sets {plain, with symbols}, colours and button numbers from 0 for 1, button and arrow
    // looks by their enums, empty cells {plain, top-left, top-right, bottom-left, bottom-right},
    // half steps and erasers {horizontal, vertical}.
    mutable std::array<std::array<std::array<Slot, 5>, 9>, 2> BallSprites;
    mutable std::array<std::array<std::array<Slot, 2>, 9>, 2> HalfSprites;
    mutable std::array<Slot, 2> EraseSprites;
    mutable std::array<Slot, 5> EmptySprites;
    mutable Slot NoNextSprite;
    mutable std::array<std::array<Slot, ButtonStateCount>, ToolbarPictureCount> ToolbarSprites;
    mutable ButtonSlots OkSprites;
    mutable ButtonSlots CancelSprites;
    mutable ButtonSlots DeleteSprites;
    mutable std::array<Slot, 2> CheckSprites;
    mutable std::array<std::array<Slot, ArrowStateCount>, ArrowDirectionCount> ArrowSprites;
    mutable Slot HintIcon;
};

}  // namespace rondelo
