// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "FileError.h"
#include "Settings.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;
using SettingsFile = TempFolderTest;

// Options builds the expected result of a case with each of the five compared fields set from its
// arguments; symbols is false unless given, as the file's own default is.
GameOptions Options(int32_t colors, bool nextColors, bool sound, std::string language,
                    bool symbols = false) {
    GameOptions options;
    options.Symbols = symbols;
    options.ColorCount = colors;
    options.ShowNext = nextColors;
    options.Sound = sound;
    options.Language = std::move(language);
    return options;
}

TEST_F(SettingsFile, MissingFileGivesDefaultsAndStaysMissing) {
    // With no settings file the load gives 5 colours, next and sound on, English and no symbols,
    // and it does not create the file, as the check after it shows.
    const GameOptions settings = LoadSettings(dir_);
    EXPECT_EQ(settings.ColorCount, 5);
    EXPECT_TRUE(settings.ShowNext);
    EXPECT_TRUE(settings.Sound);
    EXPECT_EQ(settings.Language, "English");
    EXPECT_FALSE(settings.Symbols);
    EXPECT_FALSE(fs::exists(SettingsPath(dir_)));
}

// The table holds these rules. The section header and the keys match in any letter case. CR LF and
// LF both end a line. Numbers may be written with a 0x or $ prefix. A nonzero number is true
// (NEXT_COLORS=2), while a word such as True or yes leaves the key at its default. A value that is
// not a number leaves colors at 5, even colors=12 is kept as read, and keys outside [SETTINGS] or
// before any section are ignored.
TEST_F(SettingsFile, ReadingRules) {
    const struct {
        std::string file;
        GameOptions expected;
    } cases[] = {
        {"[SETTINGS]\r\ncolors=7\r\nnext_colors=0\r\nSOUND=0\r\nlanguage=Polski\r\n",
         Options(7, false, false, "Polski")},
        {"[settings]\nCOLORS=0x7\nNEXT_COLORS=2\nsound=0x0\nLanguage=\n",
         Options(7, true, false, "")},
        {"[SETTINGS]\ncolors=$7\nnext_colors=True\n", Options(7, true, true, "English")},
        {"[SETTINGS]\ncolors=seven\nlanguage = \"Deutsch\" \n", Options(5, true, true, "Deutsch")},
        {"[SETTINGS]\ncolors=\nlanguage=  Spaced Name  \n", Options(5, true, true, "Spaced Name")},
        {"[SETTINGS]\ncolors=12\n", Options(12, true, true, "English")},  // kept as read
        {"[OTHER]\ncolors=7\nSOUND=0\n", Options(5, true, true, "English")},
        {"colors=7\n", Options(5, true, true, "English")},
        {"[SETTINGS]\nsymbols=1\n", Options(5, true, true, "English", true)},
        {"[Settings]\nSYMBOLS = 0x1\n", Options(5, true, true, "English", true)},
        {"[SETTINGS]\nsymbols=0\n", Options(5, true, true, "English", false)},
        {"[SETTINGS]\nsymbols=yes\n", Options(5, true, true, "English", false)},
    };
    // Every case rewrites the same file, so no case sees what an earlier one left, and streaming
    // c.file names the input that failed.
    for (const auto& c : cases) {
        WriteBytes(SettingsPath(dir_), c.file);
        const GameOptions settings = LoadSettings(dir_);
        EXPECT_EQ(settings.ColorCount, c.expected.ColorCount) << c.file;
        EXPECT_EQ(settings.ShowNext, c.expected.ShowNext) << c.file;
        EXPECT_EQ(settings.Sound, c.expected.Sound) << c.file;
        EXPECT_EQ(settings.Language, c.expected.Language) << c.file;
        EXPECT_EQ(settings.Symbols, c.expected.Symbols) << c.file;
    }
}

TEST_F(SettingsFile, FirstSaveWritesTheKeysInOrder) {
    // With no file present, the save writes the header and the five keys in a fixed order with CR
    // LF ends, and SOUND in capitals.
    SaveSettings(dir_, Options(7, false, true, "English", true));
    EXPECT_EQ(ReadBytes(SettingsPath(dir_)),
              "[SETTINGS]\r\ncolors=7\r\nnext_colors=0\r\nSOUND=1\r\nlanguage=English\r\n"
              "symbols=1\r\n");
    const GameOptions settings = LoadSettings(dir_);
    EXPECT_EQ(settings.ColorCount, 7);
    EXPECT_FALSE(settings.ShowNext);
    EXPECT_TRUE(settings.Symbols);
}

TEST_F(SettingsFile, SaveUpdatesInPlaceAndKeepsForeignLinesAndLineEnds) {
    // Other sections, the comment line and the unknown key extra stay in place. Keys already in
    // the section are rewritten in place with their own spelling, and missing ones are appended
    // after the section's last line, before its blank line. LF ends are kept, and the unterminated
    // last line gets its line end.
    WriteBytes(SettingsPath(dir_),
               "[Window]\nLeft=10\n\n[settings]\n; keep me\nSound = 0\nColors=5\nextra=x\n\n"
               "[Tail]\ncolors=1");
    SaveSettings(dir_, Options(9, true, true, "Polski"));
    EXPECT_EQ(ReadBytes(SettingsPath(dir_)),
              "[Window]\nLeft=10\n\n[settings]\n; keep me\nSOUND=1\ncolors=9\n"
              "extra=x\nnext_colors=1\nlanguage=Polski\nsymbols=0\n\n[Tail]\ncolors=1\n");
}

// Whatever the file held, what the save writes is read back by the next start: a large file
// keeps its line ends, and one that would grow past the reader's limit keeps only the options.
TEST_F(SettingsFile, ASavedFileIsAlwaysReadBack) {
    // The reader's limit of 64 KB. Each filler line is 62 bytes, or 63 with an LF.
    const std::size_t limit = 64 * 1024;
    const std::string filler = "; " + std::string(60, 'x');
    const struct {
        const char* name;
        std::string lineEnd;
        std::size_t size;
        bool foreignLinesKept;
    } cases[] = {
        {"33 KB with LF", "\n", 33 * 1024, true},
        {"at the limit with CR LF", "\r\n", limit, false},
        {"at the limit with LF", "\n", limit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "[SETTINGS]" + c.lineEnd;
        while (text.size() + filler.size() + c.lineEnd.size() <= c.size) text += filler + c.lineEnd;
        // The padding is one semicolon line with no line end, so each case is exactly c.size
        // bytes.
        text += std::string(c.size - text.size(), ';');
        ASSERT_EQ(text.size(), c.size);
        WriteBytes(SettingsPath(dir_), text);
        SaveSettings(dir_, Options(7, false, false, "Polski"));
        const std::string written = ReadBytes(SettingsPath(dir_));
        EXPECT_LE(written.size(), limit);
        // Whether a filler line survived shows whether the save kept the foreign lines or wrote
        // only the options.
        EXPECT_EQ(written.find(filler) != std::string::npos, c.foreignLinesKept);
        const GameOptions settings = LoadSettings(dir_);
        EXPECT_EQ(settings.ColorCount, 7);
        EXPECT_FALSE(settings.ShowNext);
        EXPECT_FALSE(settings.Sound);
        EXPECT_EQ(settings.Language, "Polski");
    }
}

TEST_F(SettingsFile, FailedSaveReportsThePathAndKeepsTheFile) {
    const fs::path path = SettingsPath(dir_);
    const std::string old = "[SETTINGS]\r\ncolors=7\r\n";
    WriteBytes(path, old);
    // Only read permission is left, so opening the file for writing fails.
    fs::permissions(path, fs::perms::owner_read);
    try {
        SaveSettings(dir_, Options(5, true, true, "English"));
        FAIL() << "write-protected settings were replaced";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
    }
    EXPECT_EQ(ReadBytes(path), old);
}

// Settings that cannot be read, or that are too large to be real, give the defaults at once. A
// damaged file is replaced by the next save; anything that is not a file is left alone.
TEST_F(SettingsFile, UnreadableOrOverSizeFileGivesTheDefaults) {
    const fs::path path = SettingsPath(dir_);
    // The 28 bytes of a valid section followed by 65536 newlines put the file over the limit, so
    // even its colors=7 and SOUND=0 must not be read.
    const std::string overSize = "[SETTINGS]\ncolors=7\nSOUND=0\n" + std::string(64 * 1024, '\n');
    const struct {
        const char* name;
        std::function<void()> plant;
        bool replacedBySave;
    } cases[] = {
        {"pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, false},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", path); }, false},
        {"over-size file", [&] { WriteBytes(path, overSize); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This clears whatever the last case planted. fs::remove deletes a symlink itself, not its
        // target.
        fs::remove(path);
        c.plant();
        const GameOptions settings = LoadSettings(dir_);
        EXPECT_EQ(settings.ColorCount, 5);
        EXPECT_TRUE(settings.Sound);
        if (c.replacedBySave) {
            SaveSettings(dir_, Options(9, true, false, "English"));
            EXPECT_EQ(ReadBytes(path),
                      "[SETTINGS]\r\ncolors=9\r\nnext_colors=1\r\nSOUND=0\r\n"
                      "language=English\r\nsymbols=0\r\n");
        } else {
            EXPECT_THROW(SaveSettings(dir_, Options(9, true, false, "English")), FileError);
            // symlink_status judges the link as a link, so this checks the planted pipe or link
            // was not replaced by a file.
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path)));
        }
    }
}

TEST_F(SettingsFile, SaveOverAFolderIsRefused) {
    // A folder at the settings path has to make the save throw and stay a folder.
    fs::create_directory(SettingsPath(dir_));
    EXPECT_THROW(SaveSettings(dir_, Options(5, true, true, "English")), FileError);
    EXPECT_TRUE(fs::is_directory(SettingsPath(dir_)));
}

}  // namespace
}  // namespace rondelo
