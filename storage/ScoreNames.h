// SPDX-License-Identifier: GPL-3.0-or-later
// Player names in the high-score table: what the file may hold and how long a name may be.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rondelo {

// The limit of the name entry field, in UTF-16 units as the field counts them.
inline constexpr std::size_t MaxScoreNameLength = 15;

// Without CR, LF and NUL, the bytes that would end a row of the file.
std::string LineSafeText(std::string_view name);

// A name read from the file: UTF-8 as it is, anything else read as Windows-1250; without the
// characters the entry field refuses (tabs and other control characters, line and paragraph
// separators); then cut to the entry field's limit without splitting a character.
std::string NameFromFile(std::string_view bytes);

}  // namespace rondelo
