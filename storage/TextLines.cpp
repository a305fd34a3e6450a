// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"

#include <algorithm>
#include <cctype>

namespace rondelo {

LineList SplitLines(std::string_view text, std::size_t maxLines) {
    // Everything from the first NUL on is dropped before splitting, so "a\0b" gives the single
    // line "a".
    text = text.substr(0, text.find('\0'));
    LineList lines;
    std::size_t start = 0;
    // The loop stops once start reaches the end, so a trailing break adds no empty line: "a\r\n"
    // gives {"a"}, and empty text gives none.
    while (start < text.size() && lines.size() < maxLines) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // Only CR followed by LF counts as one break; "a\n\rb" gives "a", "", "b".
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::string JoinLines(const LineList& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string_view TrimControl(std::string_view text) {
    // Bytes 0x00 to 0x20 count, so spaces, tabs and line breaks are trimmed alike; bytes of 0x80
    // and up are kept.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && isControl(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The cast to unsigned char keeps bytes of 0x80 and up a valid argument to std::tolower.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace rondelo
