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

// Toolbar pictures are stored {pressed, over, normal}; OK and Cancel pictures the other way.
int ToolbarIndex(ButtonState state) {
    return 2 - static_cast<int>(state);
}

}  // namespace

void SpriteSet::Load(qreal ratio) {
    const auto picture = [ratio](const QString& name) { return LoadScreenPicture(name, ratio); };
    HintIcon = picture("hint");

    const char* const emptyNames[] = {"pusty", "pustylg", "pustypg", "pustyld", "pustypd"};
    for (int kind = 0; kind < 5; ++kind) EmptySprites[kind] = picture(emptyNames[kind]);
    NoNextSprite = picture("nok");

    const char* const states[] = {"L", "E", "D"};
    for (int state = 0; state < 3; ++state) {
        OkSprites[state] = picture(QStringLiteral("OK") + states[state]);
    }
    for (int state = 0; state < 3; ++state) {
        CancelSprites[state] = picture(QStringLiteral("AN") + states[state]);
    }
    CheckSprites[0] = picture("CHECK0");
    CheckSprites[1] = picture("CHECK1");

    for (int colour = 1; colour <= 9; ++colour) {
        HalfSprites[colour - 1][0] = picture(QStringLiteral("b%1").arg(colour) + "2h");
        HalfSprites[colour - 1][1] = picture(QStringLiteral("b%1").arg(colour) + "2v");
    }
    EraseHSprite = picture("eh");
    EraseVSprite = picture("ev");

    const char directions[] = {'D', 'U', 'L', 'R'};
    const char arrowStates[] = {'D', 'U', 'G'};
    for (int direction = 0; direction < 4; ++direction) {
        for (int state = 0; state < 3; ++state) {
            ArrowSprites[direction][state] =
                picture(QString(QChar(directions[direction])) + QChar(arrowStates[state]));
        }
    }

    for (int colour = 1; colour <= 9; ++colour) {
        for (int frame = 1; frame <= 5; ++frame) {
            BallSprites[colour - 1][frame - 1] =
                picture(QStringLiteral("b%1%2").arg(colour).arg(frame));
        }
    }

    const char* const toolbarStates[] = {"D", "E", "L"};
    for (int number = 1; number <= 11; ++number) {
        for (int state = 0; state < 3; ++state) {
            ToolbarSprites[number - 1][state] =
                picture(toolbarStates[state] + QString::number(number));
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
    return number < 1 || number > 11 ? NoImage()
                                     : At(ToolbarSprites[number - 1], ToolbarIndex(state));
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
    return index < 0 || index > 3 ? NoImage() : At(ArrowSprites[index], static_cast<int>(state));
}

const QImage& SpriteSet::Hint() const {
    return HintIcon;
}

}  // namespace rondelo
