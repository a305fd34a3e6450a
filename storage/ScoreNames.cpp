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

}  // namespace

std::string LineSafeText(std::string_view name) {
    std::string safe;
    std::ranges::copy_if(name, std::back_inserter(safe),
                         [](char c) { return c != '\r' && c != '\n' && c != '\0'; });
    return safe;
}

std::string NameFromFile(std::string_view bytes) {
    return CutToNameLength(TextToUtf8(bytes));
}

}  // namespace rondelo
