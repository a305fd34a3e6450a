// SPDX-License-Identifier: GPL-3.0-or-later
// Language files may be UTF-8 or the Central European code page of the game's Polish texts.
#pragma once

#include <string>
#include <string_view>

namespace rondelo {

bool IsValidUtf8(std::string_view bytes);

// Windows-1250 to UTF-8; the five unassigned bytes become the control characters of equal value.
std::string Cp1250ToUtf8(std::string_view bytes);

// Valid UTF-8 as it is, anything else read as Windows-1250.
std::string TextToUtf8(std::string_view bytes);

}  // namespace rondelo
