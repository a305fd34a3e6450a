// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "LanguageTexts.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;
using LanguageFiles = TempFolderTest;

std::string NumberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// Entries are found by fixed index, so these spot checks pin where the score title, the About
// entry, the license text and the later messages sit.
TEST(BuiltInTexts, HasTheEnglishTable) {
    const TextTable& texts = BuiltInTexts();
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(TextCount));
    EXPECT_EQ(texts[0], "Score");
    EXPECT_EQ(texts[22], "About");
    EXPECT_NE(texts[23].find("C++"), std::string::npos);
    for (const char* part : {"GNU General Public License", "version 3 or any later", "NO WARRANTY"})
        EXPECT_NE(texts[24].find(part), std::string::npos) << part;
    EXPECT_EQ(texts[25], "The author accepts no liability for any damage resulting from its use.");
    EXPECT_EQ(texts[34], "The file already exists. Do you want to replace it?");
    EXPECT_EQ(texts[35], "The help page cannot be opened: %s");
    EXPECT_EQ(texts[36], "Symbols on balls");
}

// The files the game ships: English says what the built-in table says, and every language has a
// line for each entry, so none falls back to English unseen.
TEST(ShippedLanguages, EnglishIsTheBuiltInTableAndEveryFileIsComplete) {
    // ZmienJezyk takes the folder that holds "lang", so the parent of the source lang folder is
    // passed. The fixture tests below likewise use dir_ with files in dir_/lang.
    const fs::path lang = RONDELO_SOURCE_LANG;
    const TextTable english = ZmienJezyk(lang.parent_path(), "English");
    EXPECT_EQ(english, BuiltInTexts());
    for (const auto& entry : fs::directory_iterator(lang)) {
        const std::string bytes = ReadBytes(entry.path());
        // One '\n' per entry means each shipped file has exactly TextCount lines, each ending in a
        // line break.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), TextCount) << entry.path();
    }
}

// The cases pin four rules. Lines past TextCount are kept, so the table grows. An empty line is an
// empty entry, not a fallback. LF, CR and a missing final break all end a line. An empty file
// yields the whole English table.
TEST_F(LanguageFiles, LinesBecomeEntriesAndMissingOnesComeFromEnglish) {
    const std::string lastEnglish = BuiltInTexts()[TextCount - 1];
    const struct {
        std::string file;
        std::size_t size;
        std::string first, second, last;  // entries 0, 1 and TextCount - 1
    } cases[] = {
        {NumberedLines(TextCount + 5), TextCount + 5, "line 0", "line 1",
         "line " + std::to_string(TextCount - 1)},
        {"\r\nNext\r\n", TextCount, "", "Next", lastEnglish},
        {"Wynik\nNast\xC4\x99pne\rNowa gra", TextCount, "Wynik", "Nast\xC4\x99pne", lastEnglish},
        {"", TextCount, "Score", "Next Colors", lastEnglish},
    };
    for (const auto& c : cases) {
        WriteBytes(dir_ / "lang" / "Test.txt", c.file);
        const TextTable texts = ZmienJezyk(dir_, "Test");
        ASSERT_EQ(texts.size(), c.size) << c.file;
        EXPECT_EQ(texts[0], c.first) << c.file;
        EXPECT_EQ(texts[1], c.second) << c.file;
        EXPECT_EQ(texts[TextCount - 1], c.last) << c.file;
    }
}

// A file written before its language's code was an entry is not English for all that.
TEST_F(LanguageFiles, AFileWithoutItsLanguageCodeLeavesTheCodeEmpty) {
    // The file has LanguageCodeEntry lines, so it covers every entry before the code. The code
    // entry itself gets no English fallback, while entries after it still do.
    WriteBytes(dir_ / "lang" / "Old.txt", NumberedLines(LanguageCodeEntry));
    const TextTable texts = ZmienJezyk(dir_, "Old");
    EXPECT_EQ(texts[LanguageCodeEntry - 1], "line " + std::to_string(LanguageCodeEntry - 1));
    EXPECT_EQ(texts[LanguageCodeEntry], "");
    EXPECT_EQ(texts[TextCount - 1], BuiltInTexts()[TextCount - 1]);
    EXPECT_EQ(BuiltInTexts()[LanguageCodeEntry], "en");
    // With no file at all, the whole built-in table comes back, including its code "en".
    EXPECT_EQ(ZmienJezyk(dir_, "Missing")[LanguageCodeEntry], "en") << "the built-in table whole";
}

// Both files hold the same word, one as UTF-8 and one as Windows-1250 bytes. The test expects both
// to come back as the same UTF-8 entry.
TEST_F(LanguageFiles, Cp1250AndUtf8FilesGiveTheSameTexts) {
    WriteBytes(dir_ / "lang" / "utf.txt", "x\r\n\xC5\xBC\xC3\xB3\xC5\x82w\r\n");
    WriteBytes(dir_ / "lang" / "cp.txt", "x\r\n\xBF\xF3\xB3w\r\n");
    EXPECT_EQ(ZmienJezyk(dir_, "utf")[1], "\xC5\xBC\xC3\xB3\xC5\x82w");
    EXPECT_EQ(ZmienJezyk(dir_, "cp")[1], "\xC5\xBC\xC3\xB3\xC5\x82w");
}

TEST_F(LanguageFiles, NamesThatAreNotBareFileNamesUseEnglish) {
    // Files that a name reaching outside "lang" would pick up.
    WriteBytes(dir_ / "evil.txt", "evil\r\n");
    WriteBytes(dir_ / "lang" / "sub" / "x.txt", "nested\r\n");
    WriteBytes(dir_ / "lang" / ".txt", "empty name\r\n");
    WriteBytes(dir_ / "lang" / "..txt", "dot\r\n");
    WriteBytes(dir_ / "lang" / "...txt", "dot dot\r\n");
    for (const std::string name : {"", ".", "..", "../evil", "sub/x", "sub\\x"}) {
        EXPECT_EQ(ZmienJezyk(dir_, name), BuiltInTexts()) << name;
    }
}

TEST_F(LanguageFiles, MissingFileOrFolderUsesEnglish) {
    // A fresh folder has no English.txt, and a folder named Folder.txt is not taken as a language
    // file.
    EXPECT_EQ(ZmienJezyk(dir_, "English"), BuiltInTexts());
    fs::create_directories(dir_ / "lang" / "Folder.txt");
    EXPECT_EQ(ZmienJezyk(dir_, "Folder"), BuiltInTexts());
}

// A language file of line breaks far larger than any real one is damaged: English at once. One
// of the largest accepted size still loads.
TEST_F(LanguageFiles, OverSizeFileUsesEnglish) {
    // "Wynik" is 5 bytes, so limit - 4 line breaks make the file one byte over 1 MiB, and limit -
    // 5 make it exactly 1 MiB.
    const std::size_t limit = 1024 * 1024;
    WriteBytes(dir_ / "lang" / "Big.txt", "Wynik" + std::string(limit - 4, '\n'));
    EXPECT_EQ(ZmienJezyk(dir_, "Big"), BuiltInTexts());
    WriteBytes(dir_ / "lang" / "Big.txt", "Wynik" + std::string(limit - 5, '\n'));
    const TextTable texts = ZmienJezyk(dir_, "Big");
    EXPECT_EQ(texts.front(), "Wynik");
    // Every shown entry is there, but a line break costs no entry of its own past a bound.
    EXPECT_GE(texts.size(), BuiltInTexts().size());
    EXPECT_LE(texts.size(), 1024u);
}

TEST_F(LanguageFiles, ListingKeepsLowerCaseExtensionsInFolderOrder) {
    for (const char* file : {"Polski.txt", "Deutsch.TXT", "Cesky.txt", "x.txt.TXT", "notes.md",
                             "Slovensky.txt", "Cesky.txt.txt"}) {
        WriteBytes(dir_ / "lang" / file, "x");
    }
    // The expected list follows the folder's own order. It keeps names ending in lower-case .txt,
    // plus x.txt.TXT, and cuts each at its first dot. So Cesky.txt.txt lists as a second Cesky and
    // x.txt.TXT as x.
    std::vector<std::string> expected;
    for (const auto& entry : fs::directory_iterator(dir_ / "lang")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".txt") || name == "x.txt.TXT") {
            expected.push_back(name.substr(0, name.find('.')));
        }
    }
    const LanguageList list = ListLanguages(dir_, "Cesky");
    EXPECT_EQ(list.Languages, expected);
    ASSERT_EQ(list.Languages.size(), 5u);
    // Of two equal names the later one counts.
    const auto lastCesky = std::ranges::find(expected.rbegin(), expected.rend(), "Cesky");
    // Converts the reverse iterator to a forward index. With Cesky at positions 1 and 4, the
    // reverse search stops at 4, and rend - it - 1 gives 4.
    EXPECT_EQ(list.LanguageIndex, expected.rend() - lastCesky - 1);
    // An unmatched name gives index 0: "cesky" differs in case, and Deutsch.TXT is not listed at
    // all.
    EXPECT_EQ(ListLanguages(dir_, "cesky").LanguageIndex, 0);  // case counts
    EXPECT_EQ(ListLanguages(dir_, "Deutsch").LanguageIndex, 0);
}

TEST_F(LanguageFiles, NoLanguageFilesListsEnglish) {
    // Whether the folder is missing or holds only a file with an upper-case extension, the list is
    // just English at index 0.
    for (const bool withFolder : {false, true}) {
        if (withFolder) WriteBytes(dir_ / "lang" / "readme.TXT", "x");
        const LanguageList list = ListLanguages(dir_, "Polski");
        EXPECT_EQ(list.Languages, std::vector<std::string>{"English"});
        EXPECT_EQ(list.LanguageIndex, 0);
    }
}

// HelpPage returns an empty path when no page exists. Otherwise it uses help/<language>.htm when
// that is a regular file under "help", and falls back to help/english.htm for every other name.
TEST_F(LanguageFiles, HelpPageFallsBackToEnglish) {
    const fs::path help = dir_ / "help";
    EXPECT_EQ(HelpPage(dir_, "Polski"), fs::path());
    WriteBytes(help / "english.htm", "<p>en</p>");
    WriteBytes(help / "Polski.htm", "<p>pl</p>");
    WriteBytes(dir_ / "evil.htm", "<p>outside</p>");
    fs::create_directories(help / "Folder.htm");
    const struct {
        std::string language;
        fs::path page;
    } cases[] = {
        {"Polski", help / "Polski.htm"}, {"Deutsch", help / "english.htm"},
        {"", help / "english.htm"},      {"../evil", help / "english.htm"},
        {"..", help / "english.htm"},    {"Folder", help / "english.htm"},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpPage(dir_, c.language), c.page) << c.language;
}

}  // namespace
}  // namespace rondelo
