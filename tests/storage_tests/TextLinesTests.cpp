// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TextLines.h"

namespace rondelo {
namespace {

TEST(SplitLines, BreaksNulAndFinalBreak) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        LineList lines;
    } cases[] = {
        {"", {}},
        {"abc", {"abc"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\r\nb\0c\r\nd"s, {"a", "b"}},  // everything after a NUL is dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
    }
}

TEST(TrimControl, DropsBlanksAndControlsOnlyAtTheEnds) {
    EXPECT_EQ(TrimControl(" \t\x01 a b \x1f\r"), "a b");
    EXPECT_EQ(TrimControl("\xA0x\xA0"), "\xA0x\xA0");  // bytes above 0x7F are text
    EXPECT_EQ(TrimControl("   "), "");
}

}  // namespace
}  // namespace rondelo
