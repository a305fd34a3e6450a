// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntegerText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace rondelo {

namespace {

// Parses the whole text in the given base. Any leftover character, an empty text or a value
// outside T (result_out_of_range) gives nothing. from_chars skips no blanks, so " 5" fails.
template <typename T>
std::optional<T> ParseWhole(std::string_view text, int base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<uint32_t> ParseHexDigits(std::string_view digits) {
    // from_chars would take a sign here; the sign belongs before the prefix only.
    if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits.front()))) {
        return std::nullopt;
    }
    // The digit check leaves no way around the prefix: "0x0x1" reaches from_chars as "0x1", stops
    // at the x and fails.
    return ParseWhole<uint32_t>(digits, 16);
}

}  // namespace

// The sign comes off first, so "-$10" and "-0x10" are negated patterns. "+-5" fails at the digit
// check.
std::optional<int32_t> ParseSettingsInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::optional<uint32_t> magnitude;
    if (text.starts_with('$')) {
        magnitude = ParseHexDigits(text.substr(1));
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        magnitude = ParseHexDigits(text.substr(2));
    } else {
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) {
            return std::nullopt;
        }
        // The text is read into 64 bits so that "-2147483648" fits before the sign is applied:
        // 2147483648 negates to INT32_MIN. "2147483648" without a sign is over INT32_MAX and
        // fails.
        const std::optional<int64_t> value = ParseWhole<int64_t>(text, 10);
        if (!value) return std::nullopt;
        const int64_t signedValue = negative ? -*value : *value;
        if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(signedValue);
    }
    if (!magnitude) return std::nullopt;
    // The hex pattern is taken as signed, so "$FFFFFFFF" gives -1. Negation goes through unsigned
    // arithmetic and wraps, so "-$80000000" stays INT32_MIN.
    const auto value = static_cast<int32_t>(*magnitude);
    return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
}

// from_chars for int32_t accepts a leading '-' but not '+'.
std::optional<int32_t> ParseDecimal(std::string_view text) {
    return ParseWhole<int32_t>(text, 10);
}

}  // namespace rondelo
