// SPDX-License-Identifier: GPL-3.0-or-later
#include "Segments.h"

#include <cstdlib>

namespace rondelo::soundcheck {

// A stretch opens at the first sample above threshold and closes once more than gap samples stay
// quiet after the last loud one, e.g. 40 ms at 44100 Hz is 1764 samples; its end is that last loud
// sample.
std::vector<Segment> FindSegments(const std::vector<int16_t>& samples, int rate, int threshold,
                                  double gapMs) {
    std::vector<Segment> segments;
    const auto gap = static_cast<size_t>(gapMs * rate / 1000.0);
    const double msPerSample = 1000.0 / rate;
    bool inside = false;
    size_t start = 0, lastLoud = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(int(samples[i])) <= threshold) {
            if (inside && i - lastLoud > gap) {
                segments.push_back({start * msPerSample, lastLoud * msPerSample});
                inside = false;
            }
            continue;
        }
        if (!inside) start = i;
        inside = true;
        lastLoud = i;
    }
    // A stretch still open at the end closes too.
    if (inside) segments.push_back({start * msPerSample, lastLoud * msPerSample});
    return segments;
}

}  // namespace rondelo::soundcheck
