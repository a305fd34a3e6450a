#include "SpriteSet.h"

#include "Assets.h"

namespace rondelo {

namespace {

const QImage& NoImage() {
    static const QImage none;
    return none;
}

template <typename Table>
const QImage& At(const Table& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : NoImage();
}

}  // namespace

void SpriteSet::Load(qreal ratio) {
    const auto picture = [ratio](const QString& name) { return LoadScreenPicture(name, ratio); };
    HintIcon = picture("hint");

    const char* const emptyNames[] = {"pusty", "pustylg", "pustypg", "pustyld", "pustypd"};
    for (int kind = 0; kind < 5; ++kind) EmptySprites[kind] = picture(emptyNames[kind]);
    NoNextSprite = picture("nok");

    for (int state = 0; state < ButtonStateCount; ++state) {
        const auto look = static_cast<ButtonState>(state);
        OkSprites[state] = picture(OkAssetName(look));
        CancelSprites[state] = picture(CancelAssetName(look));
        for (int number = 1; number <= ToolbarPictureCount; ++number) {
            ToolbarSprites[number - 1][state] = picture(ToolbarAssetName(number, look));
        }
    }
    CheckSprites[0] = picture("CHECK0");
    CheckSprites[1] = picture("CHECK1");

    for (int colour = 1; colour <= 9; ++colour) {
        HalfSprites[colour - 1][0] = picture(QStringLiteral("b%1").arg(colour) + "2h");
        HalfSprites[colour - 1][1] = picture(QStringLiteral("b%1").arg(colour) + "2v");
    }
    EraseHSprite = picture("eh");
    EraseVSprite = picture("ev");

    for (int direction = 0; direction < ArrowDirectionCount; ++direction) {
        for (int state = 0; state < ArrowStateCount; ++state) {
            ArrowSprites[direction][state] = picture(ArrowAssetName(
                static_cast<ArrowDirection>(direction), static_cast<ArrowState>(state)));
        }
    }

    for (int colour = 1; colour <= 9; ++colour) {
        for (int frame = 1; frame <= 5; ++frame) {
            BallSprites[colour - 1][frame - 1] =
                picture(QStringLiteral("b%1%2").arg(colour).arg(frame));
        }
    }
}

const QImage& SpriteSet::Ball(int colour, int frame) const {
    return colour < 1 || colour > 9 ? NoImage() : At(BallSprites[colour - 1], frame - 1);
}

const QImage& SpriteSet::Half(int colour, bool vertical) const {
    return colour < 1 || colour > 9 ? NoImage() : HalfSprites[colour - 1][vertical ? 1 : 0];
}

const QImage& SpriteSet::Erase(bool vertical) const {
    return vertical ? EraseVSprite : EraseHSprite;
}

const QImage& SpriteSet::Empty(int column, int row) const {
    if (column < 0 || column > 8 || row < 0 || row > 8) return NoImage();
    const bool left = column == 0, right = column == 8, top = row == 0, bottom = row == 8;
    if (top && left) return EmptySprites[1];
    if (top && right) return EmptySprites[2];
    if (bottom && left) return EmptySprites[3];
    if (bottom && right) return EmptySprites[4];
    return EmptySprites[0];
}

const QImage& SpriteSet::NoNext() const {
    return NoNextSprite;
}

const QImage& SpriteSet::Toolbar(int number, ButtonState state) const {
    return number < 1 || number > ToolbarPictureCount
               ? NoImage()
               : At(ToolbarSprites[number - 1], static_cast<int>(state));
}

const QImage& SpriteSet::Ok(ButtonState state) const {
    return At(OkSprites, static_cast<int>(state));
}

const QImage& SpriteSet::Cancel(ButtonState state) const {
    return At(CancelSprites, static_cast<int>(state));
}

const QImage& SpriteSet::Check(bool ticked) const {
    return CheckSprites[ticked ? 1 : 0];
}

const QImage& SpriteSet::Arrow(ArrowDirection direction, ArrowState state) const {
    const int index = static_cast<int>(direction);
    return index < 0 || index >= ArrowDirectionCount
               ? NoImage()
               : At(ArrowSprites[index], static_cast<int>(state));
}

const QImage& SpriteSet::Hint() const {
    return HintIcon;
}

}  // namespace rondelo
