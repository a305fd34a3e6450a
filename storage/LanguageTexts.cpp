// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageTexts.h"

#include <optional>

#include "FileAccess.h"
#include "FileError.h"
#include "FolderListing.h"
#include "TextEncoding.h"
#include "TextLines.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

// With the error_code overload, a path that cannot be examined reads as no file instead of
// throwing.
std::optional<fs::path> ExistingFile(const fs::path& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return path;
    return std::nullopt;
}

}  // namespace

bool IsLanguageFileName(const std::string& language) {
    // The view is given length 3 so that the NUL is among the characters searched for; a plain
    // literal would end before it.
    return !language.empty() && language != "." && language != ".." &&
           language.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// The table is built on the first call and shared. Its order is the layout the language files'
// lines follow, so inserting an entry would shift every later index. Two pairs of adjacent
// literals (the licence line and the unsaved-scores line) each join into one entry, and "en" sits
// at index 76.
const TextTable& BuiltInTexts() {
    static const TextTable texts{
        "Score",
        "Next Colors",
        "New Game",
        "Load Game",
        "Save Game",
        "High Scores",
        "Game Options",
        "Hide Game",
        "Undo",
        "About the Game",
        "Help",
        "Minimize",
        "Close",
        "Confirmation",
        "Do you want to quit the current game?",
        "Delete High Scores",
        "Do you want to delete the high scores?",
        "Options",
        "Play sounds",
        "Show next colors",
        "Number of colors",
        "Language",
        "About",
        "Rondelo was written in C++ with the Qt toolkit.",
        "Rondelo is free software under the GNU General Public License, version 3 or any later "
        "version. It comes with ABSOLUTELY NO WARRANTY.",
        "The author accepts no liability for any damage resulting from its use.",
        "Do you want to close Rondelo?",
        "New High Score!",
        "Enter your name:",
        "Game over. Do you want to play again?",
        "Error",
        "This is not a Rondelo saved game file!",
        "Help file not found!",
        "Save as:",
        "The file already exists. Do you want to replace it?",
        "The help page cannot be opened: %s",
        "Symbols on balls",
        "OK",
        "Cancel",
        "Previous language",
        "Next language",
        "Scroll up",
        "Scroll down",
        "empty",
        "ball",
        "selected",
        "hidden",
        "brown",
        "red",
        "blue",
        "yellow",
        "green",
        "magenta",
        "cyan",
        "orange",
        "dark green",
        "Board",
        "%s moved from %s to %s",
        "New balls: %s",
        "Removed %s balls, score %s",
        "No way to this cell",
        "Rank",
        "Name",
        "Points",
        "Changing the number of colours starts a new game. Continue?",
        "Delete the saved game \"%s\"?",
        "Delete the saved game",
        "A name cannot contain / \\ or :",
        "Saved: %s",
        "Move undone",
        "Game %s loaded, score %s",
        "\"%s\"",
        "Rondelo is already running but does not respond.",
        "The high scores are not saved: the file could not be read when the game started, and it "
        "is kept as it is. New scores and deletions last until the game is closed.",
        "Changes are not saved: the file could not be read.",
        "Rondelo cannot go on: there is not enough memory.",
        "en",
        "Game over, score %s",
        "Click the board or press %s to play",
        "Show Game",
        "New Game",
        "Quit",
        "Ctrl",
        "Shift",
    };
    return texts;
}

// Lines beyond the table's size are kept, up to a bound: no entry past the table's size is ever
// shown, and a file of nothing but line breaks must not cost a table entry per byte. Entries the
// file lacks come from the built-in table, all but its language's code.
TextTable TextsFromBytes(std::string_view bytes) {
    constexpr std::size_t MaxEntries = 1024;
    TextTable texts = SplitLines(TextToUtf8(bytes), MaxEntries);
    const TextTable& builtIn = BuiltInTexts();
    // Only entries past the file's last line are filled. A file of 80 lines keeps its own 0..79
    // and gets 80..83 from the built-in table. A file of 50 lines also gets entry 76 empty. A file
    // longer than the table gets nothing added.
    for (std::size_t i = texts.size(); i < builtIn.size(); ++i)
        texts.push_back(i == LanguageCodeEntry ? std::string() : builtIn[i]);
    return texts;
}

// A file that is missing, not a regular file, unreadable or over-size (damaged) gives the built-in
// texts, so the game still starts at once with readable texts.
TextTable ZmienJezyk(const fs::path& dataDir, const std::string& language) {
    // A refused name never reaches the file system.
    if (!IsLanguageFileName(language)) return BuiltInTexts();
    try {
        const auto bytes =
            ReadFileBytes(dataDir / "lang" / (language + ".txt"), FileKind::LanguageText);
        // Both fallbacks return a copy of the shared built-in table, so the caller may change its
        // table freely.
        return bytes ? TextsFromBytes(*bytes) : BuiltInTexts();
    } catch (const FileError&) {
        return BuiltInTexts();
    }
}

LanguageList ListLanguages(const fs::path& dataDir, const std::string& language) {
    LanguageList list;
    list.Languages = ListNamesByExtension(dataDir / "lang", ".txt", ExtensionRemoval::Every);
    // There is no break, so a name listed twice leaves the index at its last place. A language
    // that is not listed keeps index 0.
    for (std::size_t i = 0; i < list.Languages.size(); ++i) {
        if (list.Languages[i] == language) list.LanguageIndex = static_cast<int>(i);
    }
    // The fallback is added after the search, so its position 0 agrees with the default
    // LanguageIndex.
    if (list.Languages.empty()) list.Languages.push_back("English");
    return list;
}

fs::path HelpPage(const fs::path& dataDir, const std::string& language) {
    const fs::path folder = dataDir / "help";
    if (IsLanguageFileName(language)) {
        // Only a bare name is joined to the folder. For any other name, or a missing page, the
        // English page is tried.
        if (auto page = ExistingFile(folder / (language + ".htm"))) return *page;
    }
    // value_or gives an empty path, which the caller can tell apart from a real page.
    return ExistingFile(folder / "english.htm").value_or(fs::path());
}

}  // namespace rondelo
