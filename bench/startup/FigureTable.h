// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up bench's table: each figure with its value for every program measured, the game's
// ratio to the bare window (the yardstick its goals name) and, to explain what text costs, to the
// window with text; its goal, and a mark where the game misses the goal.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace rondelo::bench {

// The programs measured, in the table's column order.
enum Column { BareColumn, TextColumn, GameColumn, ColumnCount };

struct Goal {
    enum Kind { RatioAtMost, NoMoreThanBare } kind;
    double limit = 0;  // of the ratio
};

struct Figure {
    std::string name;
    std::string unit;  // printed after each value
    Goal goal;
    // One entry a round; NaN where a round could not measure it.
    std::vector<std::array<double, ColumnCount>> rounds;
};

// Medians of the rounds; the ratio is the median of the rounds' own ratios, which keeps a slow
// moment of the machine to the round it fell in.
void PrintTable(const std::string& heading, const std::vector<Figure>& figures);

}  // namespace rondelo::bench
