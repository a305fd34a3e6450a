// SPDX-License-Identifier: GPL-3.0-or-later
#include "Remembered.h"

#include <gtest/gtest.h>

#include "FileError.h"
#include "Settings.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;
using RememberedSettings = TempFolderTest;

// The window's place and the options share the file: each write keeps what the other wrote.
TEST_F(RememberedSettings, WindowPlaceAndOptionsKeepEachOther) {
    EXPECT_EQ(LoadWindowPlace(dir_), std::nullopt);
    SaveWindowPlace(dir_, {-120, 35});
    GameOptions options;
    options.ColorCount = 9;
    options.Language = "Polski";
    SaveSettings(dir_, options);
    SaveWindowPlace(dir_, {640, -4});
    EXPECT_EQ(LoadWindowPlace(dir_), (WindowPlace{640, -4}));
    EXPECT_EQ(LoadSettings(dir_).ColorCount, 9);
    EXPECT_EQ(LoadSettings(dir_).Language, "Polski");
    EXPECT_EQ(ReadBytes(SettingsPath(dir_)),
              "[SETTINGS]\r\nwindow_left=640\r\nwindow_top=-4\r\ncolors=9\r\nnext_colors=1\r\n"
              "SOUND=1\r\nlanguage=Polski\r\nsymbols=0\r\n");
}

TEST_F(RememberedSettings, ADamagedPlaceIsNoPlace) {
    for (const char* file : {"[SETTINGS]\nwindow_left=10\n", "[SETTINGS]\nwindow_top=10\n",
                             "[SETTINGS]\nwindow_left=ten\nwindow_top=10\n",
                             "[SETTINGS]\nwindow_left=10\nwindow_top=99999999999\n",
                             "[OTHER]\nwindow_left=10\nwindow_top=10\n"}) {
        WriteBytes(SettingsPath(dir_), file);
        EXPECT_EQ(LoadWindowPlace(dir_), std::nullopt) << file;
    }
    WriteBytes(SettingsPath(dir_), "[settings]\nWINDOW_LEFT = 0x10\nwindow_top=\"-3\"\n");
    EXPECT_EQ(LoadWindowPlace(dir_), (WindowPlace{16, -3}));
}

// A name comes back exactly as it was typed, whatever blanks, quotes or signs it holds.
TEST_F(RememberedSettings, ScoreNameComesBackAsTyped) {
    EXPECT_EQ(LoadScoreName(dir_), "");
    for (const char* name : {"Ala", "  two blanks  ", "\"quoted\"", "'single'", "a=b;c", "[x]",
                             "Zażółć gęślą", "\"", ""}) {
        SaveScoreName(dir_, name);
        EXPECT_EQ(LoadScoreName(dir_), name);
    }
}

// A hand-edited or damaged name is cleaned as the score file's names are.
TEST_F(RememberedSettings, ADamagedScoreNameIsCleaned) {
    WriteBytes(SettingsPath(dir_), "[SETTINGS]\nscore_name=Tab\there and a very long tail\n");
    EXPECT_EQ(LoadScoreName(dir_), "Tabhere and a v");
    WriteBytes(SettingsPath(dir_), "[SETTINGS]\nscore_name=\xA3ukasz\n");  // Windows-1250
    EXPECT_EQ(LoadScoreName(dir_), "Łukasz");
}

TEST_F(RememberedSettings, OnlyALanguageKeyIsAChosenLanguage) {
    const struct {
        const char* file;  // null: none
        bool chosen;
    } cases[] = {
        {nullptr, false},
        {"[SETTINGS]\r\nwindow_left=1\r\nwindow_top=2\r\nscore_name=\"A\"\r\n", false},
        {"[SETTINGS]\r\nlanguage=\r\n", true},
        {"[Settings]\r\nLANGUAGE=Polski\r\n", true},
        {"[OTHER]\r\nlanguage=Polski\r\n", false},
    };
    for (const auto& c : cases) {
        fs::remove(SettingsPath(dir_));
        if (c.file) WriteBytes(SettingsPath(dir_), c.file);
        EXPECT_EQ(LanguageChosen(dir_), c.chosen) << (c.file ? c.file : "no file");
    }
}

// Only a regular file is read or replaced: anything else in its place stays, and the write is
// reported.
TEST_F(RememberedSettings, AFailedWriteIsReported) {
    fs::create_directory(SettingsPath(dir_));
    EXPECT_THROW(SaveScoreName(dir_, "New"), FileError);
    EXPECT_THROW(SaveWindowPlace(dir_, {1, 2}), FileError);
    EXPECT_TRUE(fs::is_directory(SettingsPath(dir_)));
    EXPECT_EQ(LoadScoreName(dir_), "");
    EXPECT_EQ(LoadWindowPlace(dir_), std::nullopt);
}

}  // namespace
}  // namespace rondelo
