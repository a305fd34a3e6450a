// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpriteSet.h"

#include "Assets.h"

namespace rondelo {

namespace {

// One shared null image, so a look-up outside the tables can still return a reference that stays
// valid after the call.
const QImage& NoImage() {
    static const QImage none;
    return none;
}

// Half-open range from 0. Callers shift their 1-based numbers down by one: colour 9 gives 8, which
// passes against 9, while colour 10 gives 9 and fails.
bool Within(int index, int count) {
    return index >= 0 && index < count;
}

}  // namespace

// Loads a picture only while its slot is empty, and only then calls `name`, so later calls neither
// build the asset name nor look anything up.
template <typename NameOf>
const QImage& SpriteSet::Cached(Slot& slot, NameOf name, PictureSet set) const {
    if (!slot) slot = LoadScreenPicture(name(), ratio_, set);
    return *slot;
}

// The outer index is the symbols setting, so plain balls and balls with symbols keep separate
// slots. Colour 3, frame 2 asks for "b32".
const QImage& SpriteSet::Ball(int colour, int frame) const {
    if (!Within(colour - 1, 9) || !Within(frame - 1, 5)) return NoImage();
    return Cached(
        BallSprites[symbols_][colour - 1][frame - 1],
        [=] { return QStringLiteral("b%1%2").arg(colour).arg(frame); }, BallSet());
}

// Colour 4 across a vertical line asks for "b42v", and across a horizontal one for "b42h".
const QImage& SpriteSet::Half(int colour, bool vertical) const {
    if (!Within(colour - 1, 9)) return NoImage();
    return Cached(
        HalfSprites[symbols_][colour - 1][vertical ? 1 : 0],
        [=] {
            return QStringLiteral("b%1").arg(colour) +
                   (vertical ? QLatin1String("2v") : QLatin1String("2h"));
        },
        BallSet());
}

const QImage& SpriteSet::Erase(bool vertical) const {
    return Cached(EraseSprites[vertical ? 1 : 0],
                  [=] { return QString::fromLatin1(vertical ? "ev" : "eh"); });
}

// Only the four corner cells have pictures of their own. Every other cell, edges included, uses
// the plain "pusty".
const QImage& SpriteSet::Empty(int column, int row) const {
    if (!Within(column, 9) || !Within(row, 9)) return NoImage();
    const bool left = column == 0, right = column == 8, top = row == 0, bottom = row == 8;
    int kind = 0;
    // Column 8, row 0 is top and right, so kind is 2 and the name is "pustypg". Column 0, row 4
    // stays at kind 0.
    if (top && left) kind = 1;
    if (top && right) kind = 2;
    if (bottom && left) kind = 3;
    if (bottom && right) kind = 4;
    static const char* const names[] = {"pusty", "pustylg", "pustypg", "pustyld", "pustypd"};
    return Cached(EmptySprites[kind], [=] { return QString::fromLatin1(names[kind]); });
}

const QImage& SpriteSet::NoNext() const {
    return Cached(NoNextSprite, [] { return QStringLiteral("nok"); });
}

// The state is checked as well as the number, because an enum cast to int can hold a value beyond
// the table.
const QImage& SpriteSet::Toolbar(int number, ButtonState state) const {
    const int index = static_cast<int>(state);
    if (!Within(number - 1, ToolbarPictureCount) || !Within(index, ButtonStateCount)) {
        return NoImage();
    }
    return Cached(ToolbarSprites[number - 1][index],
                  [=] { return ToolbarAssetName(number, state); });
}

// Ok, Cancel and Delete share this check and cache. Each passes its own slots and its own function
// for asset names.
const QImage& SpriteSet::FrameButton(ButtonSlots& looks, ButtonState state,
                                     QString (*nameOf)(ButtonState)) const {
    const int index = static_cast<int>(state);
    if (!Within(index, ButtonStateCount)) return NoImage();
    return Cached(looks[index], [=] { return nameOf(state); });
}

const QImage& SpriteSet::Ok(ButtonState state) const {
    return FrameButton(OkSprites, state, OkAssetName);
}

const QImage& SpriteSet::Cancel(ButtonState state) const {
    return FrameButton(CancelSprites, state, CancelAssetName);
}

const QImage& SpriteSet::Delete(ButtonState state) const {
    return FrameButton(DeleteSprites, state, DeleteAssetName);
}

// A bool can only index 0 or 1, so this needs no range check.
const QImage& SpriteSet::Check(bool ticked) const {
    return Cached(CheckSprites[ticked ? 1 : 0],
                  [=] { return QString::fromLatin1(ticked ? "CHECK1" : "CHECK0"); });
}

const QImage& SpriteSet::Arrow(ArrowDirection direction, ArrowState state) const {
    const int d = static_cast<int>(direction), look = static_cast<int>(state);
    if (!Within(d, ArrowDirectionCount) || !Within(look, ArrowStateCount)) return NoImage();
    return Cached(ArrowSprites[d][look], [=] { return ArrowAssetName(direction, state); });
}

const QImage& SpriteSet::Hint() const {
    return Cached(HintIcon, [] { return QStringLiteral("hint"); });
}

}  // namespace rondelo
