// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped language is complete: a UTF-8 file with one line for every text of the table, the
// values of each text in the places the game fills, and a help page with every section.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TextEncoding.h"
#include "TextLines.h"
#include "text/TextLookup.h"

namespace rondelo::testing {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

qsizetype Count(const std::string& text, const char* pattern) {
    return QString::fromStdString(text).count(QRegularExpression(QString::fromLatin1(pattern)));
}

TEST(ShippedLanguages, EveryFileHasEveryTextAndAHelpPageWithEverySection) {
    const fs::path shipped(RONDELO_LANG_DIR);
    const fs::path help = shipped.parent_path() / "help";
    const TextTable& english = BuiltInTexts();
    const qsizetype sections = Count(Bytes(help / "english.htm"), "<h2>");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const std::string language = entry.path().stem().string();
        SCOPED_TRACE(language);
        ++files;
        const std::string bytes = Bytes(entry.path());
        EXPECT_TRUE(IsValidUtf8(bytes));
        const LineList lines = SplitLines(bytes);
        EXPECT_EQ(lines.size(), english.size());
        for (std::size_t n = 0; n < std::min(lines.size(), english.size()); ++n) {
            SCOPED_TRACE(lines[n]);
            EXPECT_FALSE(lines[n].empty());
            const qsizetype values = Count(lines[n], "%s");
            if (n == static_cast<std::size_t>(TextId::Ball)) {
                EXPECT_LE(values, 1);  // where the colour goes, or nowhere
            } else {
                EXPECT_EQ(values, Count(english[n], "%s"));
            }
        }
        // English's page is the one every language falls back to.
        const fs::path page = HelpPage(shipped.parent_path(), language);
        EXPECT_EQ(page == help / "english.htm", language == "English");
        EXPECT_EQ(Count(Bytes(page), "<h2>"), sections);
    }
    EXPECT_GE(files, 12);
}

}  // namespace
}  // namespace rondelo::testing
