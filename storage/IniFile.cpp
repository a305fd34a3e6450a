// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "IntegerText.h"
#include "TextLines.h"

namespace rondelo {

namespace {

// Only spaces and tabs count as blanks. A line of nothing but blanks gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name of the section a header line opens, or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line) {
    // For "  [ Game ] x" this gives "Game". A header without ']' takes the rest of the line as its
    // name.
    line = TrimBlanks(line);
    if (!line.starts_with('[')) return std::nullopt;
    line.remove_prefix(1);
    return TrimBlanks(line.substr(0, line.find(']')));
}

struct Entry {
    std::string_view Key;
    std::string_view Value;
};

std::optional<Entry> EntryOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    // A header such as "[a=b]" is never read as an entry.
    if (equals == std::string_view::npos || SectionName(line)) return std::nullopt;
    return Entry{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::string_view Unquoted(std::string_view value) {
    // The quotes must be the same kind at both ends, so "abc' is kept whole.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

IniFile::IniFile(std::string_view text) {
    // The line end is taken from the first line only. An LF there without a CR before it makes
    // every written line end in LF. A text with no LF keeps lineEnd_'s initial value.
    if (const std::size_t end = text.find('\n'); end != std::string_view::npos) {
        if (end == 0 || text[end - 1] != '\r') lineEnd_ = "\n";
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines_.emplace_back(line);
        // A final line without LF is still kept, and a trailing LF adds no empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

// Only the first header of a name counts. Later sections with the same name are never read or
// written.
std::optional<std::size_t> IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (name && EqualsNoCase(*name, section)) return i;
    }
    return std::nullopt;
}

// Gives the index of the next header, or lines_.size() when the section runs to the end.
std::size_t IniFile::SectionEnd(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) ++end;
    return end;
}

// Searches only the first section of that name and gives the first matching key in it.
std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
    const auto header = FindSection(section);
    if (!header) return std::nullopt;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const auto entry = EntryOf(lines_[i]);
        if (entry && EqualsNoCase(entry->Key, key)) return i;
    }
    return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const auto line = FindKey(section, key);
    if (!line) return std::string(defaultValue);
    // The quotes are removed first, then the value is cut to MaxValueLength bytes.
    return std::string(Unquoted(EntryOf(lines_[*line])->Value).substr(0, MaxValueLength));
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
    // A missing key reads as an empty text. Any text that ParseSettingsInteger refuses gives
    // defaultValue.
    return ParseSettingsInteger(ReadString(section, key, {})).value_or(defaultValue);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Passing the default as 1 or 0 lets a missing or non-integer value keep it. Any other integer
    // reads as true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // A line break in the value would turn its tail into a line of its own.
    value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
    std::string line = std::string(key) + "=" + std::string(value);
    if (const auto existing = FindKey(section, key)) {
        // The whole line is replaced, so the old spacing and quotes around the value are lost.
        lines_[*existing] = std::move(line);
        return;
    }
    const auto header = FindSection(section);
    if (!header) {
        // A missing section is added, with its key, at the end of the file.
        lines_.push_back(std::string("[").append(section).append("]"));
        lines_.push_back(std::move(line));
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay there.
    std::size_t insertAt = *header + 1;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = insertAt; i < end; ++i) {
        // Example: a header at 0, then "a=1", a blank line and the next header at 3. insertAt ends
        // at 2, so the blank line stays before the next section.
        if (!TrimBlanks(lines_[i]).empty()) insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

std::string IniFile::Text() const {
    std::string text;
    for (const std::string& line : lines_) {
        // A line's own last CR would otherwise be read as part of an LF line end.
        text.append(line).append(line.ends_with('\r') ? "\r\n" : lineEnd_);
    }
    return text;
}

}  // namespace rondelo
