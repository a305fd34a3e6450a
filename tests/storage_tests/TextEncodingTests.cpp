// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <iconv.h>

#include "TextEncoding.h"

namespace rondelo {
namespace {

// The C library's converter, as an independent reference for the code page.
class SystemCp1250 {
public:
    // iconv_open gives (iconv_t)-1 when the C library has no CP1250 converter; Available checks
    // for that so the test can skip.
    SystemCp1250() : converter_(iconv_open("UTF-8", "CP1250")) {}
    ~SystemCp1250() {
        if (Available()) iconv_close(converter_);
    }
    bool Available() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

    // Empty for a byte the reference leaves unassigned.
    std::string ToUtf8(char byte) const {
        // One byte in and up to 8 bytes out. The result runs from out to where iconv left outPtr.
        char in[1] = {byte};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof(out);
        // iconv returns (size_t)-1 for a byte it cannot convert, which here means unassigned, so
        // the caller skips that byte.
        if (iconv(converter_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return {};
        }
        return std::string(out, outPtr);
    }

private:
    iconv_t converter_;
};

TEST(Cp1250ToUtf8, MatchesTheSystemConverterForEveryAssignedByte) {
    const SystemCp1250 reference;
    if (!reference.Available()) GTEST_SKIP() << "no CP1250 converter in the C library";
    // Only 0x80 to 0xFF are compared, because the lower half of CP1250 is ASCII.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string expected = reference.ToUtf8(static_cast<char>(byte));
        if (expected.empty()) continue;
        EXPECT_EQ(Cp1250ToUtf8(std::string(1, static_cast<char>(byte))), expected) << byte;
    }
}

TEST(Cp1250ToUtf8, PolishLettersAndUnassignedBytes) {
    EXPECT_EQ(
        Cp1250ToUtf8("\xA5\xB9\xCA\xEA\xA3\xB3\x8C\x9C\x8F\x9F\xAF\xBF\xC6\xE6\xD1\xF1\xD3\xF3"),
        "ĄąĘęŁłŚśŹźŻżĆćŃńÓó");
    // An unassigned byte such as 0x81 is not dropped: it comes out as U+0081, the two bytes C2 81.
    EXPECT_EQ(Cp1250ToUtf8("a\x81z"), "a\xC2\x81z");
}

// Input that IsValidUtf8 accepts, a leading BOM included, is returned unchanged. Input with any
// bad sequence is converted whole from CP1250, so its valid parts are reconverted too.
TEST(TextToUtf8, ValidUtf8IsKeptAndEverythingElseConverted) {
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"plain ascii", true},
        {"\xC5\xBC\xE2\x82\xAC\xF0\x9F\x98\x80", true},
        {"\xEF\xBB\xBFtext", true},
        {"\xBF", false},              // lone continuation byte
        {"\xC5", false},              // cut sequence
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xF5\x80\x80\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
        EXPECT_EQ(TextToUtf8(c.bytes), c.valid ? c.bytes : Cp1250ToUtf8(c.bytes));
    }
}

}  // namespace
}  // namespace rondelo
