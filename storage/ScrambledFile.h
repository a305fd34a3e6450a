// SPDX-License-Identifier: GPL-3.0-or-later
// Line lists stored scrambled, so that they cannot be read or edited in a text editor.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "FileAccess.h"
#include "TextLines.h"

namespace rondelo {

// High bit set: no ASCII character scrambles to NUL, CR or LF, and CR and LF do not scramble to
// each other either.
inline constexpr char ScrambleKey = static_cast<char>(0xA5);

// Every byte XOR the key; applied twice it gives back the text.
std::string ScrambleText(std::string_view text, char key = ScrambleKey);

// The scrambled bytes of the lines (each ended by CR LF) followed by one plain CR LF; an empty
// list gives no bytes.
std::string ScrambledBytes(const LineList& lines);

// Writes ScrambledBytes(lines). Throws FileError; a failure leaves the old file untouched.
void WriteScrambledLines(const std::filesystem::path& path, const LineList& lines);

// The lines of a scrambled file's bytes: its final line break (CR LF, LF or CR) is plain and is
// dropped, everything else is unscrambled and split by the line rule.
LineList ScrambledBytesToLines(std::string_view bytes);

// The lines written by WriteScrambledLines, whatever bytes they hold, or nothing when the file is
// over the size limit of its kind. Throws FileError.
std::optional<LineList> ReadScrambledLines(const std::filesystem::path& path, FileKind kind);

}  // namespace rondelo
