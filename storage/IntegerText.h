// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers read from the game's text files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rondelo {

// Settings rules: decimal digits with an optional sign, or hexadecimal digits after "$", "0x" or
// "0X" (up to 32 bits, taken as a signed pattern). Nothing else is a number.
std::optional<int32_t> ParseSettingsInteger(std::string_view text);

// Decimal digits with an optional leading minus, fitting 32 bits; nothing else.
std::optional<int32_t> ParseDecimal(std::string_view text);

}  // namespace rondelo
