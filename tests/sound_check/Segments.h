// SPDX-License-Identifier: GPL-3.0-or-later
// Finds where sounds start and end in a recording of 16-bit mono samples.
#pragma once

#include <cstdint>
#include <vector>

namespace rondelo::soundcheck {

struct Segment {
    double startMs;
    double endMs;  // the last loud sample
};

// Stretches of samples louder than `threshold`, split where they stay quiet for `gapMs`.
std::vector<Segment> FindSegments(const std::vector<int16_t>& samples, int rate, int threshold,
                                  double gapMs);

}  // namespace rondelo::soundcheck
