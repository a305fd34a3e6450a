// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite tables: each look-up finds its asset, the corner rule, and safe misses.

#include <gtest/gtest.h>

#include <functional>

#include "Assets.h"
#include "SpriteSet.h"

namespace rondelo {
namespace {

// One SpriteSet is shared by every test in this suite and built only once for the whole run.
class SpriteSetTest : public testing::Test {
protected:
    static SpriteSet sprites;
};

SpriteSet SpriteSetTest::sprites;

// Pairs a call on the SpriteSet with the asset whose picture that call must return.
struct LookUp {
    std::function<const QImage&(const SpriteSet&)> find;
    QString asset;
};

TEST_F(SpriteSetTest, EveryLookUpFindsItsAsset) {
    std::vector<LookUp> table{
        {[](const SpriteSet& s) -> const QImage& { return s.Erase(false); }, "EH"},
        {[](const SpriteSet& s) -> const QImage& { return s.Erase(true); }, "EV"},
        {[](const SpriteSet& s) -> const QImage& { return s.NoNext(); }, "NOK"},
        {[](const SpriteSet& s) -> const QImage& { return s.Hint(); }, "HINT"},
        {[](const SpriteSet& s) -> const QImage& { return s.Check(false); }, "CHECK0"},
        {[](const SpriteSet& s) -> const QImage& { return s.Check(true); }, "CHECK1"},
    };
    // The state letter is a suffix for OK, AN and DE, and a prefix for the toolbar; for example
    // Over with number 3 is "E3".
    const std::pair<ButtonState, QString> kStates[] = {
        {ButtonState::Normal, "L"}, {ButtonState::Over, "E"}, {ButtonState::Pressed, "D"}};
    for (const auto& [state, letter] : kStates) {
        // The init-capture copies the structured binding, because a lambda cannot capture a
        // binding by name before C++20.
        table.push_back(
            {[state = state](const SpriteSet& s) -> const QImage& { return s.Ok(state); },
             "OK" + letter});
        table.push_back(
            {[state = state](const SpriteSet& s) -> const QImage& { return s.Cancel(state); },
             "AN" + letter});
        table.push_back(
            {[state = state](const SpriteSet& s) -> const QImage& { return s.Delete(state); },
             "DE" + letter});
        for (int number = 1; number <= 11; ++number) {
            table.push_back({[number, state = state](const SpriteSet& s) -> const QImage& {
                                 return s.Toolbar(number, state);
                             },
                             letter + QString::number(number)});
        }
    }
    // An arrow asset is named by its direction letter and then its look letter, so Down Pressed is
    // "DD" and Left Grey is "LG".
    const std::pair<ArrowDirection, QString> kDirections[] = {{ArrowDirection::Down, "D"},
                                                              {ArrowDirection::Up, "U"},
                                                              {ArrowDirection::Left, "L"},
                                                              {ArrowDirection::Right, "R"}};
    const std::pair<ArrowState, QString> kArrowStates[] = {
        {ArrowState::Pressed, "D"}, {ArrowState::Normal, "U"}, {ArrowState::Grey, "G"}};
    for (const auto& [direction, way] : kDirections) {
        for (const auto& [state, look] : kArrowStates) {
            table.push_back(
                {[direction = direction, state = state](const SpriteSet& s) -> const QImage& {
                     return s.Arrow(direction, state);
                 },
                 way + look});
        }
    }
    // Colour 4 frame 2 is "B42", and its halves are "B4" + "2H" = "B42H" and "B42V".
    for (int colour = 1; colour <= 9; ++colour) {
        for (int frame = 1; frame <= 5; ++frame) {
            table.push_back(
                {[=](const SpriteSet& s) -> const QImage& { return s.Ball(colour, frame); },
                 QString("B%1%2").arg(colour).arg(frame)});
        }
        table.push_back({[=](const SpriteSet& s) -> const QImage& { return s.Half(colour, false); },
                         QString("B%1").arg(colour) + "2H"});
        table.push_back({[=](const SpriteSet& s) -> const QImage& { return s.Half(colour, true); },
                         QString("B%1").arg(colour) + "2V"});
    }
    for (const LookUp& lookUp : table) {
        SCOPED_TRACE(lookUp.asset.toStdString());
        // The table holds 123 look-ups: 6 fixed ones, 42 button ones, 12 arrows and 63 ball
        // pictures. Each is compared against the asset loaded at the default scale.
        const QImage& found = lookUp.find(sprites);
        ASSERT_FALSE(found.isNull());
        EXPECT_EQ(found, LoadBitmapAsset(lookUp.asset));
    }
}

// The board corners (0,0), (8,0), (0,8) and (8,8) get their own pictures. Cells one step from a
// corner, and the centre, get the plain one.
TEST_F(SpriteSetTest, EmptyCellsFollowTheCornerRule) {
    struct Case {
        int column, row;
        const char* asset;
    };
    const Case kCases[] = {{0, 0, "PUSTYLG"}, {8, 0, "PUSTYPG"}, {0, 8, "PUSTYLD"},
                           {8, 8, "PUSTYPD"}, {1, 0, "PUSTY"},   {0, 1, "PUSTY"},
                           {4, 4, "PUSTY"},   {8, 7, "PUSTY"},   {7, 8, "PUSTY"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        EXPECT_EQ(sprites.Empty(c.column, c.row), LoadBitmapAsset(QString(c.asset)));
    }
}

// Every argument here lies outside a table, including enum values cast past the declared ones.
// std::cref makes each lambda hand back a reference to the SpriteSet's own image; a lambda
// returning QImage by value would leave std::function holding a reference to a temporary.
TEST_F(SpriteSetTest, LookUpsOutsideTheTablesFindNullImages) {
    const std::function<const QImage&()> kMisses[] = {
        [] { return std::cref(sprites.Ball(0, 3)); },
        [] { return std::cref(sprites.Ball(10, 3)); },
        [] { return std::cref(sprites.Ball(1, 0)); },
        [] { return std::cref(sprites.Ball(1, 6)); },
        [] { return std::cref(sprites.Half(0, false)); },
        [] { return std::cref(sprites.Half(10, true)); },
        [] { return std::cref(sprites.Empty(-1, 0)); },
        [] { return std::cref(sprites.Empty(4, 9)); },
        [] { return std::cref(sprites.Toolbar(0, ButtonState::Normal)); },
        [] { return std::cref(sprites.Toolbar(12, ButtonState::Over)); },
        [] { return std::cref(sprites.Toolbar(1, static_cast<ButtonState>(3))); },
        [] { return std::cref(sprites.Ok(static_cast<ButtonState>(-1))); },
        [] { return std::cref(sprites.Cancel(static_cast<ButtonState>(3))); },
        [] { return std::cref(sprites.Arrow(static_cast<ArrowDirection>(4), ArrowState::Normal)); },
        [] { return std::cref(sprites.Arrow(ArrowDirection::Up, static_cast<ArrowState>(3))); },
    };
    for (size_t i = 0; i < std::size(kMisses); ++i) {
        // The index in the message names which miss returned a non-null image.
        EXPECT_TRUE(kMisses[i]().isNull()) << "miss " << i;
    }
}

}  // namespace
}  // namespace rondelo
