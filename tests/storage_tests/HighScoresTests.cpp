// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FileError.h"
#include "HighScores.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;
using HighScoreFile = TempFolderTest;

std::string DefaultPlainText() {
    std::string text;
    for (int points = 100; points >= 10; points -= 10) {
        text += "Tarvik;" + std::to_string(points) + "\r\n";
    }
    return text;
}

// Scrambled lines of the file as written, for planting damaged content.
void WritePlainLines(const fs::path& dir, const std::string& plain) {
    WriteBytes(dir / "wyniki.dat", XorA5(plain) + "\r\n");
}

TEST_F(HighScoreFile, MissingFileIsCreatedWithTheDefaultTable) {
    const HighScoreTable table = WczytajWyniki(dir_);
    EXPECT_EQ(ReadBytes(dir_ / "wyniki.dat"), XorA5(DefaultPlainText()) + "\r\n");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(table.Rows[i].Name, "Tarvik");
        EXPECT_EQ(table.Rows[i].Points, std::to_string(100 - 10 * i));
    }
}

// The first start cannot make the player's folder (a read-only disk, a write-protected folder
// above it): the player is told why, not that a folder is missing.
TEST_F(HighScoreFile, AFirstStartThatCannotMakeTheFolderNamesTheReason) {
    fs::create_directory(dir_ / "locked");
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path player = dir_ / "locked" / "share" / "rondelo";
    try {
        WczytajWyniki(player);
        FAIL() << "the table was written";
    } catch (const FileError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "Cannot create file \"" + (player / "wyniki.dat").string() + "\". Permission denied");
    }
    EXPECT_FALSE(fs::exists(dir_ / "locked" / "share"));
}

TEST(HighScoreTable, QualificationAndInsertionAtTheBoundaries) {
    const struct {
        int32_t score;
        bool qualifies;
        int row;
    } cases[] = {{10, false, 9}, {11, true, 9}, {55, true, 5}, {100, true, 0}, {5000, true, 0}};
    for (const auto& c : cases) {
        HighScoreTable table;
        EXPECT_EQ(table.Qualifies(c.score), c.qualifies) << c.score;
        if (!c.qualifies) continue;
        ASSERT_EQ(table.Insert("New", c.score), c.row) << c.score;
        EXPECT_EQ(table.Rows[c.row].Name, "New");
        EXPECT_EQ(table.Rows[c.row].Points, std::to_string(c.score));
        // The rows below moved down by one and the old last row is gone.
        for (int i = c.row + 1; i < 10; ++i) {
            EXPECT_EQ(table.Rows[i].Points, std::to_string(100 - 10 * (i - 1))) << c.score;
        }
    }
}

TEST(HighScoreTable, EqualScoreGoesAboveAndLowScoreIsNotInserted) {
    HighScoreTable table;
    EXPECT_EQ(table.Insert("A", 100), 0);
    EXPECT_EQ(table.Rows[1].Name, "Tarvik");
    EXPECT_EQ(table.Rows[1].Points, "100");
    EXPECT_EQ(table.Rows[9].Points, "20");
    EXPECT_EQ(table.Insert("B", 3), -1);
    EXPECT_EQ(table.Rows[9].Points, "20");
    table.KasujWyniki();
    EXPECT_EQ(table.Rows[0].Name, "Tarvik");
    EXPECT_EQ(table.TenthPoints(), 10);
}

TEST_F(HighScoreFile, NamesSurviveTheRoundTrip) {
    HighScoreTable table;
    const std::string names[] = {
        "semi;colon;",
        "cr\xC4\xA8lf\xC5\xAFnul\xC5\xA5",  // holds bytes that scramble to CR, LF and NUL
        "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87",
        "trailing  ",
        "",
        "x;12",
    };
    for (int i = 0; i < 6; ++i) table.Rows[i].Name = names[i];
    ZapiszWyniki(dir_, table);
    const HighScoreTable read = WczytajWyniki(dir_);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(read.Rows[i].Name, names[i]);
        EXPECT_EQ(read.Rows[i].Points, table.Rows[i].Points);
    }
}

// A default row standing in for a damaged one takes the rank of its points, so the table always
// reads best first.
TEST_F(HighScoreFile, DamagedRowsReadAsTheDefaultRowOfTheirPlaceSortedByPoints) {
    WritePlainLines(dir_,
                    "  Ann;500 \r\n"  // blanks and controls at both ends are dropped
                    "Bob;lots\r\n"
                    "777\r\n"  // no ";": empty name
                    "Cy;\r\n"
                    "Dee;12x\r\n"
                    "Eve;-4\r\n");
    const HighScoreTable table = WczytajWyniki(dir_);
    const HighScoreRow expected[] = {
        {"", "777"},      {"Ann", "500"},   {"Tarvik", "90"}, {"Tarvik", "70"}, {"Tarvik", "60"},
        {"Tarvik", "40"}, {"Tarvik", "30"}, {"Tarvik", "20"}, {"Tarvik", "10"}, {"Eve", "-4"}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(table.Rows[i].Name, expected[i].Name) << i;
        EXPECT_EQ(table.Rows[i].Points, expected[i].Points) << i;
    }
}

// A line break or NUL pasted into a name must not split or cut its row: every row comes back
// in its place.
TEST_F(HighScoreFile, LineBreaksInANameNeverBreakTheRows) {
    using namespace std::string_literals;
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"Ann\r\nBob", "AnnBob"},
        {"Ann\nBob;1000", "AnnBob;1000"},
        {"\rAnn\r", "Ann"},
        {"Ann\0Bob"s, "AnnBob"},
    };
    for (const auto& c : cases) {
        HighScoreTable table;
        ASSERT_EQ(table.Insert(c.typed, 55), 5);
        ZapiszWyniki(dir_, table);
        const HighScoreTable read = WczytajWyniki(dir_);
        for (int i = 0; i < 10; ++i) {
            const std::string name = i == 5 ? c.stored : "Tarvik";
            const std::string points =
                i == 5 ? "55" : std::to_string(i < 5 ? 100 - 10 * i : 110 - 10 * i);
            EXPECT_EQ(read.Rows[i].Name, name) << c.stored << " row " << i;
            EXPECT_EQ(read.Rows[i].Points, points) << c.stored << " row " << i;
        }
    }
}

TEST_F(HighScoreFile, NamesAreReadAsUtf8ElseWindows1250FilteredAndCutToTheEntryLimit) {
    const struct {
        std::string inFile;
        std::string read;
    } cases[] = {
        {"\xAF\xF3\xB3w", "\xC5\xBB\xC3\xB3\xC5\x82w"},  // Windows-1250 "Żółw"
        {"\xC5\xBB\xC3\xB3\xC5\x82w", "\xC5\xBB\xC3\xB3\xC5\x82w"},
        {"Joanna Maria Kowalska", "Joanna Maria Ko"},
        {"\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"
         "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87",
         "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"
         "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\xC5\xBC\xC3\xB3\xC5\x82"},
        // a character beyond the basic plane counts twice, as in the entry field
        {"abcdefghijklm\xF0\x9F\x99\x82z", "abcdefghijklm\xF0\x9F\x99\x82"},
        {"abcdefghijklmn\xF0\x9F\x99\x82", "abcdefghijklmn"},
        // what the entry field refuses is dropped from names read too, before the cut
        {"Ann\tBob\x01\x7F", "AnnBob"},
        {"A\xC2\x85"
         "B\xC2\x9F"
         "C\xC2\xA0",
         "ABC\xC2\xA0"},  // C1 controls, not the no-break space
        {"Ann\xE2\x80\xA8\xE2\x80\xA9"
         "Bob\xE2\x80\xA6",
         "AnnBob\xE2\x80\xA6"},  // separators
        {"A\x1B[31mBcdefghijklmnopq", "A[31mBcdefghijk"},
        {"Cz\x81", "Cz"},  // unassigned in Windows-1250: a control, dropped
        {"\x81 n", "n"},   // what a later read of the written row gives: no leading blank
    };
    for (const auto& c : cases) {
        WritePlainLines(dir_, c.inFile + ";500\r\n");
        EXPECT_EQ(WczytajWyniki(dir_).Rows[0].Name, c.read) << c.inFile;
    }
}

// Points are integers by the settings file's rules, as the file format has it.
TEST_F(HighScoreFile, PointsFollowTheSettingsIntegerRules) {
    WritePlainLines(dir_, "A;+7\r\nB;$10\r\nC;0x0A\r\nD; 7\r\nE;7.0\r\n");
    const HighScoreTable table = WczytajWyniki(dir_);
    // Sorted by their values, those of equal points in the file's order.
    const HighScoreRow expected[] = {
        {"Tarvik", "70"}, {"Tarvik", "60"}, {"Tarvik", "50"}, {"Tarvik", "40"}, {"Tarvik", "30"},
        {"Tarvik", "20"}, {"B", "$10"},     {"C", "0x0A"},    {"Tarvik", "10"}, {"A", "+7"}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(table.Rows[i].Name, expected[i].Name) << i;
        EXPECT_EQ(table.Rows[i].Points, expected[i].Points) << i;
    }
    HighScoreTable last;
    last.Rows[9].Points = "$10";
    EXPECT_EQ(last.TenthPoints(), 16);
    EXPECT_FALSE(last.Qualifies(16));
}

// An over-size score file is damaged: the default table at once, written over it at the next
// save. A pipe is refused without waiting for a writer.
TEST_F(HighScoreFile, OverSizeFileReadsAsDefaultsAndAPipeIsRefused) {
    const fs::path path = dir_ / "wyniki.dat";
    WritePlainLines(dir_, "Ann;500\r\n" + std::string(64 * 1024, '\n'));
    const HighScoreTable table = WczytajWyniki(dir_);
    EXPECT_EQ(table.Rows[0].Name, "Tarvik");
    EXPECT_EQ(table.Rows[0].Points, "100");
    ZapiszWyniki(dir_, table);
    EXPECT_EQ(ReadBytes(path), XorA5(DefaultPlainText()) + "\r\n");

    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_THROW(WczytajWyniki(dir_), FileError);
}

TEST_F(HighScoreFile, EmptyFileReadsAsTheDefaultTable) {
    WriteBytes(dir_ / "wyniki.dat", "");
    EXPECT_EQ(WczytajWyniki(dir_).TenthPoints(), 10);
}

TEST(HighScoreTable, PointsThatAreNotANumberCompareAsTheDefault) {
    HighScoreTable table;
    table.Rows[9].Points = "ten";
    EXPECT_EQ(table.TenthPoints(), 10);
    EXPECT_EQ(table.Insert("X", 15), 9);
}

TEST_F(HighScoreFile, UnreadableOrUnwritableFileThrows) {
    const fs::path path = dir_ / "wyniki.dat";
    fs::create_directory(path);
    EXPECT_THROW(WczytajWyniki(dir_), FileError);
    EXPECT_THROW(ZapiszWyniki(dir_, HighScoreTable()), FileError);
    EXPECT_TRUE(fs::is_directory(path));
}

// A table the game could not read stays as it is for the whole run, whatever is saved; a missing
// one that could not be created is written once it can be.
TEST_F(HighScoreFile, AFileThatCouldNotBeReadIsNeverWrittenOver) {
    const fs::path path = dir_ / "wyniki.dat";
    const auto fifo = [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); };
    const auto folder = [](const fs::path& at) { fs::create_directories(at / "kept"); };
    const auto writeOnly = [](const fs::path& at) {
        WriteBytes(at, "precious");
        fs::permissions(at, fs::perms::owner_write);
    };
    for (const auto& plant : {+fifo, +folder, +writeOnly}) {
        fs::remove_all(path);
        plant(path);
        if (fs::is_regular_file(path) && ReadBytes(path) == "precious") continue;  // as root
        const auto before = fs::symlink_status(path).type();
        HighScoreStore store(dir_);
        EXPECT_THROW(store.Load(), FileError);
        HighScoreTable changed;
        changed.Insert("Zed", 500);
        store.Save(changed);
        EXPECT_EQ(fs::symlink_status(path).type(), before);
    }

    fs::remove_all(path);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    HighScoreStore store(dir_);
    EXPECT_THROW(store.Load(), FileError);
    fs::permissions(dir_, fs::perms::owner_all);
    HighScoreTable changed;
    changed.Insert("Zed", 500);
    store.Save(changed);
    EXPECT_EQ(WczytajWyniki(dir_).Rows[0].Name, "Zed");
}

TEST(ShowHighScoresTexts, NumbersNamesAndPointsColumns) {
    HighScoreTable table;
    table.Rows[0].Name = "";
    table.Rows[9].Name = "Last";
    const HighScoreColumns columns = ShowHighScoresTexts(table);
    EXPECT_EQ(columns.Names,
              "01. \r\n02. Tarvik\r\n03. Tarvik\r\n04. Tarvik\r\n05. Tarvik\r\n06. Tarvik\r\n"
              "07. Tarvik\r\n08. Tarvik\r\n09. Tarvik\r\n10. Last");
    EXPECT_EQ(columns.Points, "100\r\n90\r\n80\r\n70\r\n60\r\n50\r\n40\r\n30\r\n20\r\n10");
}

}  // namespace
}  // namespace rondelo
