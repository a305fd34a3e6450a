// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScrambledFile.h"

#include <algorithm>

namespace rondelo {

namespace {
constexpr std::string_view LineEnd = "\r\n";
}

std::string ScrambleText(std::string_view text, char key) {
    std::string scrambled(text);
    std::ranges::transform(scrambled, scrambled.begin(),
                           [key](char c) { return static_cast<char>(c ^ key); });
    return scrambled;
}

// The scrambled bytes are written as they are rather than re-split into lines, so that a byte
// that scrambles to CR, LF or NUL survives.
std::string ScrambledBytes(const LineList& lines) {
    std::string bytes = ScrambleText(JoinLines(lines));
    if (!bytes.empty()) bytes += LineEnd;
    return bytes;
}

void WriteScrambledLines(const std::filesystem::path& path, const LineList& lines) {
    WriteFileReplacing(path, ScrambledBytes(lines));
}

LineList ScrambledBytesToLines(std::string_view bytes) {
    // The last scrambled byte is never a plain CR or LF: the scrambled content ends in the
    // scrambled CR LF of its last line.
    if (bytes.ends_with(LineEnd)) {
        bytes.remove_suffix(LineEnd.size());
    } else if (bytes.ends_with('\r') || bytes.ends_with('\n')) {
        bytes.remove_suffix(1);
    }
    return SplitLines(ScrambleText(bytes));
}

std::optional<LineList> ReadScrambledLines(const std::filesystem::path& path, FileKind kind) {
    const std::optional<std::string> bytes = ReadFileBytes(path, kind);
    if (!bytes) return std::nullopt;
    return ScrambledBytesToLines(*bytes);
}

}  // namespace rondelo
