// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreNames.h"

#include <algorithm>

#include "TextEncoding.h"

namespace rondelo {

namespace {

bool IsLeadByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Characters beyond the basic plane, four bytes in UTF-8, take two UTF-16 units.
std::size_t Utf16Units(char lead) {
    return static_cast<unsigned char>(lead) >= 0xF0 ? 2 : 1;
}

std::string CutToNameLength(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!IsLeadByte(utf8[i])) continue;
        units += Utf16Units(utf8[i]);
        if (units > MaxScoreNameLength) return std::string(utf8.substr(0, i));
    }
    return std::string(utf8);
}

// The characters the name entry field refuses: control characters and the line and paragraph
// separators. `utf8` is valid UTF-8.
std::string WithoutRefusedCharacters(std::string_view utf8) {
    std::string kept;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = [&](std::size_t at) {
            return at < utf8.size() ? static_cast<unsigned char>(utf8[at]) : 0u;
        };
        const unsigned lead = byte(i);
        const bool ascii = lead < 0x80;
        const std::size_t length = ascii ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const bool refused =
            (ascii && (lead < 0x20 || lead == 0x7F)) || (lead == 0xC2 && byte(i + 1) < 0xA0) ||
            (lead == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9));
        if (!refused) kept.append(utf8.substr(i, length));
        i += length;
    }
    return kept;
}

}  // namespace

std::string LineSafeText(std::string_view name) {
    std::string safe;
    std::ranges::copy_if(name, std::back_inserter(safe),
                         [](char c) { return c != '\r' && c != '\n' && c != '\0'; });
    return safe;
}

std::string NameFromFile(std::string_view bytes) {
    return CutToNameLength(WithoutRefusedCharacters(TextToUtf8(bytes)));
}

}  // namespace rondelo
