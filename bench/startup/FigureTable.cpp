// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rondelo::bench {

namespace {

// Takes a copy so it can drop NaNs and sort freely. If every value is NaN the result is NaN. With
// an even count the upper middle is taken: {1,2,3,4} gives 3.
double Median(std::vector<double> values) {
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianOf(const Figure& figure, int column) {
    std::vector<double> values;
    for (const auto& round : figure.rounds) values.push_back(round[column]);
    return Median(values);
}

// Divides within each round, then takes the median. A round with NaN in either column gives a NaN
// ratio and is dropped. A zero divisor gives infinity, which is kept and sorts last. For example,
// rounds of 110/100 and 99/90 both give 1.10.
double Ratio(const Figure& figure, int over) {
    std::vector<double> ratios;
    for (const auto& round : figure.rounds) ratios.push_back(round[GameColumn] / round[over]);
    return Median(ratios);
}

std::string RatioText(double ratio) {
    // Infinity is shown as "-" as well as NaN.
    if (std::isnan(ratio) || std::isinf(ratio)) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

std::string Value(double value, const std::string& unit) {
    if (std::isnan(value)) return "-";
    char text[32];
    const bool whole = unit.empty();
    // An empty unit marks a count, printed with no decimals; the unit argument then goes unused by
    // the format.
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.1f %s", value, unit.c_str());
    return text;
}

}  // namespace

void PrintTable(const std::string& heading, const std::vector<Figure>& figures) {
    std::printf("%s\n", heading.c_str());
    std::printf("  %-38s %10s %10s %10s %7s  %-10s %7s\n", "figure", "bare", "with text", "game",
                "ratio", "goal", "vs text");
    for (const Figure& figure : figures) {
        const double game = MedianOf(figure, GameColumn);
        const double bare = MedianOf(figure, BareColumn);
        std::string ratio, goal, overText;
        bool met;
        // Ratio goals test the median of the per-round ratios. NoMoreThanBare compares the two
        // medians directly and leaves the ratio and vs-text columns empty.
        if (figure.goal.kind == Goal::RatioAtMost) {
            const double r = Ratio(figure, BareColumn);
            ratio = RatioText(r);
            overText = RatioText(Ratio(figure, TextColumn));
            char text[16];
            std::snprintf(text, sizeof text, "<= %.2f", figure.goal.limit);
            goal = text;
            // A NaN ratio compares false here, so a figure that could not be measured is marked as
            // missing its goal.
            met = r <= figure.goal.limit;
        } else {
            goal = "<= bare";
            // A NaN median on either side compares false, so the figure is marked as missing.
            met = game <= bare;
        }
        // The MISSES mark is appended after the last column, only when the goal was not met.
        std::printf("  %-38s %10s %10s %10s %7s  %-10s %7s%s\n", figure.name.c_str(),
                    Value(bare, figure.unit).c_str(),
                    Value(MedianOf(figure, TextColumn), figure.unit).c_str(),
                    Value(game, figure.unit).c_str(), ratio.c_str(), goal.c_str(), overText.c_str(),
                    met ? "" : "  MISSES");
    }
}

}  // namespace rondelo::bench
