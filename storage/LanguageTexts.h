// SPDX-License-Identifier: GPL-3.0-or-later
// The text table: built-in English texts, language files, the list of languages, help pages.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rondelo {

inline constexpr int TextCount = 84;
// The entry that names the texts' language for assistive tools ("en", "pl"). A file that lacks it
// leaves it empty rather than taking English's: the file's texts are in its own language.
inline constexpr int LanguageCodeEntry = 76;

// Entries indexed from 0, UTF-8. A loaded table always has at least TextCount entries.
using TextTable = std::vector<std::string>;

const TextTable& BuiltInTexts();

// Only a bare file name may pick a language file or help page: anything else would reach outside
// "lang" and "help".
bool IsLanguageFileName(const std::string& language);

// The texts of a language file's bytes, one entry a line. Bytes that are not valid UTF-8 are
// read as Windows-1250.
TextTable TextsFromBytes(std::string_view bytes);

// Texts for `language` from dataDir/lang/<language>.txt, one entry a line, or the built-in
// table when there is no such file or the name is not a bare file name. A file that is not valid
// UTF-8 is read as Windows-1250.
TextTable ZmienJezyk(const std::filesystem::path& dataDir, const std::string& language);

struct LanguageList {
    std::vector<std::string> Languages;  // never empty
    int LanguageIndex = 0;               // position of the current language, 0 when absent
};
// The names of lang/*.txt in folder order ("English" when there are none), and the position of
// the one equal to `language`.
LanguageList ListLanguages(const std::filesystem::path& dataDir, const std::string& language);

// help/<language>.htm, else help/english.htm, else an empty path.
std::filesystem::path HelpPage(const std::filesystem::path& dataDir, const std::string& language);

}  // namespace rondelo
