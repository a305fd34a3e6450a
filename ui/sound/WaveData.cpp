// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveData.h"

namespace rondelo {
namespace {

// Reads `size` bytes from `at` as an unsigned little-endian number: the bytes 10 00 00 00 give 16.
// The caller keeps at + size within the bytes.
uint32_t Little(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::optional<WaveData> ReadWave(std::string_view file) {
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") return {};
    WaveData wave;
    bool haveFormat = false;
    // Each chunk is a 4-byte id, a 4-byte size and its body; a tail shorter than a chunk header
    // ends the loop.
    for (size_t at = 12; at + 8 <= file.size();) {
        const std::string_view id = file.substr(at, 4);
        const size_t size = Little(file, at + 4, 4);
        const size_t body = at + 8;
        // The size is compared with the bytes left, so body + size cannot wrap round.
        if (size > file.size() - body) return {};
        if (id == "fmt ") {
            if (size < 16 || Little(file, body, 2) != 1) return {};
            wave.channels = uint16_t(Little(file, body + 2, 2));
            wave.rate = Little(file, body + 4, 4);
            wave.bitsPerSample = uint16_t(Little(file, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            wave.samples = file.substr(body, size);
        }
        // A chunk of size 5 at 12 has its body at 20, and the next chunk starts at 26.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    const bool knownSamples = wave.bitsPerSample == 8 || wave.bitsPerSample == 16;
    if (!haveFormat || !knownSamples || wave.channels == 0 || wave.rate == 0 ||
        wave.samples.empty())
        return {};
    return wave;
}

}  // namespace rondelo
