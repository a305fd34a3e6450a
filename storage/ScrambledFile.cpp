#include "ScrambledFile.h"

#include <algorithm>

#include "FileAccess.h"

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
void WriteScrambledLines(const std::filesystem::path& path, const LineList& lines) {
    std::string bytes = ScrambleText(JoinLines(lines));
    if (!bytes.empty()) bytes += LineEnd;
    WriteFileReplacing(path, bytes);
}

LineList ReadScrambledLines(const std::filesystem::path& path) {
    const std::string file = ReadFileBytes(path);
    std::string_view bytes = file;
    if (bytes.ends_with(LineEnd)) bytes.remove_suffix(LineEnd.size());
    return SplitLines(ScrambleText(bytes));
}

}  // namespace rondelo
