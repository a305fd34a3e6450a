#include <gtest/gtest.h>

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
        "cr\xA8lf\xAFnul\xA5",  // bytes that scramble to CR, LF and NUL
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

TEST_F(HighScoreFile, DamagedRowsReadAsTheDefaultRowOfTheirPlace) {
    WritePlainLines(dir_,
                    "  Ann;500 \r\n"  // blanks and controls at both ends are dropped
                    "Bob;lots\r\n"
                    "777\r\n"  // no ";": empty name
                    "Cy;\r\n"
                    "Dee;12x\r\n"
                    "Eve;-4\r\n");
    const HighScoreTable table = WczytajWyniki(dir_);
    const HighScoreRow expected[] = {
        {"Ann", "500"}, {"Tarvik", "90"}, {"", "777"},      {"Tarvik", "70"}, {"Tarvik", "60"},
        {"Eve", "-4"},  {"Tarvik", "40"}, {"Tarvik", "30"}, {"Tarvik", "20"}, {"Tarvik", "10"}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(table.Rows[i].Name, expected[i].Name) << i;
        EXPECT_EQ(table.Rows[i].Points, expected[i].Points) << i;
    }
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
