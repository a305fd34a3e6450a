// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ScrambledFile.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

using ScrambledFile = TempFolderTest;

TEST(ScrambleText, IsItsOwnInverseAndKeepsLength) {
    // The length 8 is given explicitly so the NUL and the 0xFF stay part of the text.
    const std::string text("line\r\n\0\xff", 8);
    const std::string scrambled = ScrambleText(text);
    EXPECT_EQ(scrambled, XorA5(text));
    EXPECT_EQ(ScrambleText(scrambled), text);
}

TEST_F(ScrambledFile, ExampleFileIsElevenBytes) {
    const auto path = dir_ / "f.dat";
    WriteScrambledLines(path, {"abc", "12"});
    // The two lines and their breaks scramble to nine bytes, and the file ends in a plain CR LF,
    // making eleven.
    EXPECT_EQ(ReadBytes(path), "\xC4\xC7\xC6\xA8\xAF\x94\x97\xA8\xAF\r\n");
    EXPECT_EQ(ReadScrambledLines(path, FileKind::HighScores).value(), (LineList{"abc", "12"}));
}

TEST_F(ScrambledFile, EmptyListIsEmptyFile) {
    const auto path = dir_ / "f.dat";
    WriteBytes(path, "old");
    // An empty list writes zero bytes, with no final line break, and reads back as an empty list.
    WriteScrambledLines(path, {});
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_TRUE(ReadScrambledLines(path, FileKind::HighScores).value().empty());
}

TEST_F(ScrambledFile, BytesThatScrambleToBreaksOrNulSurvive) {
    // 0xA8, 0xAF and 0xA5 scramble to CR, LF and NUL.
    const LineList lines{
        "a\xA8"
        "b",
        "\xAF\xAF", "x\xA5y", "\xA8\xAF"};
    const auto path = dir_ / "f.dat";
    WriteScrambledLines(path, lines);
    // Reading splits only at the plain break that ends each scrambled line, so these bytes come
    // back inside their lines.
    EXPECT_EQ(ReadScrambledLines(path, FileKind::HighScores).value(), lines);
}

TEST_F(ScrambledFile, ReadingAFileWithoutFinalBreakKeepsItsLastByte) {
    const auto path = dir_ / "f.dat";
    // The scrambled text has no final plain break, yet "cd" is read whole.
    WriteBytes(path, XorA5("ab\r\ncd"));
    EXPECT_EQ(ReadScrambledLines(path, FileKind::HighScores).value(), (LineList{"ab", "cd"}));
}

}  // namespace
}  // namespace rondelo
