// SPDX-License-Identifier: GPL-3.0-or-later
// An ini text kept line by line: reads with the private-profile rules, writes a key in place and
// leaves every other line as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rondelo {

class IniFile {
public:
    // Lines end at LF or CR LF; the first line's end is the one the text is written back with.
    explicit IniFile(std::string_view text = {});

    // Section and key names match without regard to case. Blanks around the value and one pair
    // of matching quotes are dropped; at most MaxValueLength characters are read.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Not a number (ParseSettingsInteger) or missing: the default.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    bool HasKey(std::string_view section, std::string_view key) const {
        return FindKey(section, key).has_value();
    }

    // Replaces the key's line, or adds it at the end of its section, adding the section at the
    // end of the text when missing. The value ends at its first CR, LF or NUL.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Every line followed by the line end of the text read (CR LF for a text without any).
    std::string Text() const;

    static constexpr std::size_t MaxValueLength = 2047;

private:
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
    std::string_view lineEnd_ = "\r\n";
};

}  // namespace rondelo
