// SPDX-License-Identifier: GPL-3.0-or-later
// The format and samples of a PCM wave file, read without copying.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rondelo {

struct WaveData {
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bitsPerSample = 0;  // 8 or 16
    std::string_view samples;    // points into the file's bytes
};

// Plain PCM with 8- or 16-bit samples; anything else, or a damaged file, gives nothing.
std::optional<WaveData> ReadWave(std::string_view file);

}  // namespace rondelo
