// SPDX-License-Identifier: GPL-3.0-or-later
// Text rules shared by the game's file formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rondelo {

using LineList = std::vector<std::string>;

// A line ends at CR, LF or CR LF; the text ends at its last byte or its first NUL; a break at the
// very end does not start an empty last line. At most maxLines lines are taken.
LineList SplitLines(std::string_view text, std::size_t maxLines = SIZE_MAX);

// Each line followed by CR LF, the last one too.
std::string JoinLines(const LineList& lines);

// Without the bytes at either end whose code is at most that of the space.
std::string_view TrimControl(std::string_view text);

// Equal when ASCII letters are compared without regard to case.
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace rondelo
