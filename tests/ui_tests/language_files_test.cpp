// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped language is complete: a UTF-8 file with one line for every text of the table, the
// values of each text in the places the game fills, the code of its language, and a help page
// with every section that names the keys as the game does.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include "ShippedLanguages.h"
#include "TextEncoding.h"
#include "TextLines.h"
#include "access/SpokenTexts.h"
#include "text/TextLookup.h"
#include "window/Toolbar.h"
#include "window/ToolbarKeys.h"

namespace rondelo::testing {
namespace {

namespace fs = std::filesystem;

qsizetype Count(const std::string& text, const char* pattern) {
    return QString::fromStdString(text).count(QRegularExpression(QString::fromLatin1(pattern)));
}

TEST(ShippedLanguages, EveryFileHasEveryTextAndAHelpPageWithEverySection) {
    const fs::path data = ShippedLanguageFolder.parent_path();
    const fs::path englishPage = data / "help" / "english.htm";
    const TextTable& english = BuiltInTexts();
    const qsizetype sections = Count(FileBytes(englishPage), "<h2>");
    const std::vector<std::string> languages = ShippedLanguages();
    EXPECT_GE(languages.size(), 12u);
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        const std::string bytes = FileBytes(ShippedLanguageFolder / (language + ".txt"));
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
        // Screen readers are told the language the file's name names, not a copied "en".
        TextTable unnamed = TextsFromBytes(bytes);
        const std::string code = LanguageCode(unnamed, {}).toStdString();
        unnamed[LanguageCodeEntry].clear();
        EXPECT_EQ(code, LanguageCode(unnamed, QString::fromStdString(language)).toStdString());
        EXPECT_FALSE(code.empty());
        // English's page is the one every language falls back to.
        const fs::path page = HelpPage(data, language);
        EXPECT_EQ(page == englishPage, language == "English");
        EXPECT_EQ(Count(FileBytes(page), "<h2>"), sections);
        // The page names the toolbar's keys as the game's tooltips do.
        const QString pageText = QString::fromStdString(FileBytes(page));
        const TextTable texts = TextsFromBytes(bytes);
        for (int image = Toolbar::FirstImage; image <= Toolbar::LastImage; ++image) {
            const QString key = KeyText(texts, image);
            EXPECT_TRUE(key.isEmpty() || pageText.contains(key)) << key.toStdString();
        }
    }
}

}  // namespace
}  // namespace rondelo::testing
