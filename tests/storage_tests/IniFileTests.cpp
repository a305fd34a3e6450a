// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "IniFile.h"

namespace rondelo {
namespace {

// Each case reads one key with the default "default". Section and key names match whatever their
// case, and blanks and tabs around a key or value are dropped along with a trailing CR. One pair
// of matching quotes is stripped while the blanks inside it stay. Unmatched or lone quotes are
// kept as they are. The first of two equal keys wins.
TEST(IniFile, ReadsValuesByTheProfileRules) {
    // The section header "[ other ]" has blanks inside its brackets, yet the case for section
    // "Other" still finds its key.
    const IniFile ini(
        "[Main]\n"
        "  Name  =  \t spaced value \t\r\n"
        "dq=\"quoted \"\n"
        "sq='x'\n"
        "mixed=\"x'\n"
        "lone=\"\n"
        "empty=\n"
        "dup=first\n"
        "dup=second\n"
        "[ other ]\n"
        "name=other section\n");
    const struct {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"main", "NAME", "spaced value"},
        {"MAIN", "dq", "quoted "},
        {"Main", "sq", "x"},
        {"Main", "mixed", "\"x'"},
        {"Main", "lone", "\""},
        {"Main", "empty", ""},
        {"Main", "dup", "first"},
        {"Other", "name", "other section"},
        {"Main", "missing", "default"},
        {"Missing", "name", "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected)
            << c.section << "/" << c.key;
    }
}

TEST(IniFile, LongValuesAreCut) {
    // The 3000-character value is longer than MaxValueLength, so the read returns only its first
    // MaxValueLength characters.
    const IniFile ini("[s]\nk=" + std::string(3000, 'v') + "\n");
    EXPECT_EQ(ini.ReadString("s", "k", ""), std::string(IniFile::MaxValueLength, 'v'));
}

// The cases pin the number rules. Decimal numbers may carry a sign. Hex needs digits after a 0x,
// 0X or $ prefix, and a minus goes before the $ but not after it. Hex wraps to 32 bits, so
// $FFFFFFFF gives -1. Decimal past INT32_MAX is refused, while INT32_MIN is not. Anything
// unparsable gives the default.
TEST(IniFile, IntegersAndBooleans) {
    const struct {
        const char* value;
        int32_t integer;  // read with the default 5
        bool flag;        // read with the default on
    } cases[] = {
        {"0", 0, false},      {"2", 2, true},          {"-3", -3, true},
        {"+4", 4, true},      {"True", 5, true},       {"0x0", 0, false},
        {"0x7", 7, true},     {"0X1f", 31, true},      {"$7", 7, true},
        {"-$A", -10, true},   {"$FFFFFFFF", -1, true}, {"seven", 5, true},
        {"", 5, true},        {"7a", 5, true},         {"0x", 5, true},
        {"$-1", 5, true},     {"2147483648", 5, true}, {"-2147483648", INT32_MIN, true},
        {"\" 9 \"", 5, true}, {"\"9\"", 9, true},
    };
    // The flag is 0 for any zero number and on for any other number, and unparsable text gives the
    // default. The quoted " 9 " keeps its blanks once the quotes go, so it fails as a number.
    for (const auto& c : cases) {
        const IniFile ini(std::string("[s]\nk=") + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger("s", "k", 5), c.integer) << c.value;
        EXPECT_EQ(ini.ReadBool("s", "k", true), c.flag) << c.value;
    }
    // The word True is no number, so the flag here is simply the default false.
    EXPECT_FALSE(IniFile("[s]\nk=True\n").ReadBool("s", "k", false));
}

// The text is written back with the line end it was read with, CR LF for a text without one.
TEST(IniFile, WritesInPlaceAndKeepsOtherLinesAndTheLineEnd) {
    for (const std::string end : {"\n", "\r\n"}) {
        IniFile ini("; comment" + end + "[A]" + end + "Key = old" + end + "other=1" + end + end +
                    "[B]" + end + "x=2");
        // A match found in a different case replaces the line in place with the key spelled as
        // given and no blanks around the equals sign.
        ini.WriteString("a", "KEY", "new");
        // A new key goes after the section's last key line and ahead of the blank line before [B].
        ini.WriteString("A", "added", "3");
        // A missing section is appended at the end. Because the text ended at "x=2" with no line
        // end, one is added before "[C]".
        ini.WriteString("C", "k", "4");
        EXPECT_EQ(ini.Text(), "; comment" + end + "[A]" + end + "KEY=new" + end + "other=1" + end +
                                  "added=3" + end + end + "[B]" + end + "x=2" + end + "[C]" + end +
                                  "k=4" + end);
    }
    // An empty text has no line end to copy, so CR LF is used.
    IniFile fresh("");
    fresh.WriteString("S", "k", "v");
    EXPECT_EQ(fresh.Text(), "[S]\r\nk=v\r\n");
    // A line that ends in a CR of its own keeps it.
    const IniFile lastCr("[S]\nk=v\r\r\nx=1\n");
    // A text that is only read comes back byte for byte.
    EXPECT_EQ(lastCr.Text(), "[S]\nk=v\r\r\nx=1\n");
}

// Blank lines fill a settings file of the largest accepted size; the keys after them are still
// found, and a write lands in the same section.
TEST(IniFile, LongSectionIsReadAndWrittenWhole) {
    // 32000 line breaks on each side of the key put it far from both the section header and the
    // next section.
    const std::string blanks(32000, '\n');
    IniFile ini("[SETTINGS]\n" + blanks + "colors=7\n" + blanks + "[Next]\ncolors=9\n");
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "colors", 5), 7);
    EXPECT_EQ(ini.ReadString("SETTINGS", "language", "English"), "English");
    ini.WriteString("SETTINGS", "colors", "5");
    ini.WriteString("SETTINGS", "language", "Polski");
    // EXPECT_TRUE on == keeps a failure from printing both texts of over 64000 characters.
    EXPECT_TRUE(ini.Text() == "[SETTINGS]\n" + blanks + "colors=5\nlanguage=Polski\n" + blanks +
                                  "[Next]\ncolors=9\n");
}

TEST(IniFile, WrittenValueEndsAtALineBreak) {
    // A default-built IniFile behaves as an empty text, so CR LF is its line end.
    IniFile ini;
    // Only the part before the first line break is written, so a value cannot add a section or a
    // second key.
    ini.WriteString("S", "k", "one\r\n[S]\nk=two");
    EXPECT_EQ(ini.Text(), "[S]\r\nk=one\r\n");
}

}  // namespace
}  // namespace rondelo
