// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "RandomSource.h"

namespace rondelo {
namespace {

// 2000 draws from lo to hi inclusive; with nine values, one missing from all of them is
// practically impossible.
std::vector<int> Draws(RandomSource& random, int lo, int hi) {
    std::vector<int> values;
    for (int i = 0; i < 2000; ++i) values.push_back(random.Uniform(lo, hi));
    return values;
}

// Equal seeds give equal draws even after Reseed on one of them, and seed 43 gives others.
TEST(RandomSourceTest, SeededSourceRepeatsItselfAndIgnoresReseeds) {
    auto first = MakeSeededRandom(42);
    auto second = MakeSeededRandom(42);
    const std::vector<int> a = Draws(*first, 1, 9);
    second->Reseed();
    EXPECT_EQ(Draws(*second, 1, 9), a);
    EXPECT_NE(Draws(*MakeSeededRandom(43), 1, 9), a);
}

TEST(RandomSourceTest, DrawsCoverExactlyTheRange) {
    for (auto& random : {MakeSeededRandom(7), MakeClockRandom()}) {
        const std::vector<int> values = Draws(*random, 1, 9);
        EXPECT_EQ(std::set<int>(values.begin(), values.end()),
                  (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(random->Uniform(3, 3), 3);
        EXPECT_EQ(random->Uniform(5, 2), 5);  // an empty range gives its low end
    }
}

// Among 2000 draws from a million values two sequences match only by chance, so equal results mean
// both reseeds gave the same seed.
TEST(RandomSourceTest, ClockReseedsInQuickSuccessionStillDiffer) {
    auto random = MakeClockRandom();
    random->Reseed();
    const std::vector<int> a = Draws(*random, 0, 1000000);
    random->Reseed();
    EXPECT_NE(Draws(*random, 0, 1000000), a);
}

}  // namespace
}  // namespace rondelo
