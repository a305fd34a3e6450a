// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the game names to the player are written in the player's language: its own names of
// the modifiers, the key itself as the desktop writes it.
#include <QAccessible>

#include "ShippedLanguages.h"
#include "options_fixture.h"
#include "window/ToolbarKeys.h"

namespace rondelo::testing {
namespace {

const std::filesystem::path ShippedData = ShippedLanguageFolder.parent_path();

TEST(KeyNames, ModifiersComeFromTheLanguageAndKeysAsTheDesktopWritesThem) {
    const struct {
        const char* language;
        int image;
        const char* key;
    } cases[] = {
        {"English", 2, "Ctrl+N"}, {"Deutsch", 2, "Strg+N"},  {"Deutsch", 9, "Umschalt+F1"},
        {"Deutsch", 10, "F1"},    {"Français", 9, "Maj+F1"}, {"Español", 9, "May\xC3\xBAs+F1"},
        {"Deutsch", 7, ""}};
    for (const auto& c : cases) {
        const TextTable texts = ZmienJezyk(ShippedData, c.language);
        EXPECT_EQ(KeyText(texts, c.image), QString::fromUtf8(c.key)) << c.language << c.image;
    }
}

// A file from before the key names, or one whose entry is blank, still names every modifier.
TEST(KeyNames, AMissingOrBlankModifierNameIsTheEnglishOne) {
    EXPECT_EQ(KeyText(TextsFromBytes("Wynik\r\n"), 9), "Shift+F1");
    TextTable blank = BuiltInTexts();
    blank[static_cast<int>(TextId::KeyCtrl)].clear();
    EXPECT_EQ(KeyText(blank, 2), "Ctrl+N");
}

// A German window: the invitation, the tooltip and the shortcut assistive tools hear.
class GermanKeyNames : public PreparedFolderFixture {
protected:
    std::vector<std::pair<std::string, std::string>> Files() const override {
        return {{"lang/Deutsch.txt", FileBytes(ShippedLanguageFolder / "Deutsch.txt")},
                {"settings.ini", "[SETTINGS]\r\nlanguage=Deutsch\r\n"}};
    }
};

TEST_F(GermanKeyNames, TheWindowNamesItsKeysInGerman) {
    EXPECT_EQ(control<QLabel>("Invitation")->text(),
              QString::fromUtf8("Klicken Sie auf das Spielbrett oder dr\xC3\xBC"
                                "cken Sie Strg+N, um zu spielen"));
    EXPECT_EQ(toolbar(9)->toolTip(), QString::fromUtf8("\xC3\x9C"
                                                       "ber das Spiel (Umschalt+F1)"));
    QAccessibleInterface* newGame = QAccessible::queryAccessibleInterface(toolbar(2));
    ASSERT_NE(newGame, nullptr);
    EXPECT_EQ(newGame->text(QAccessible::Accelerator), "Strg+N");
}

}  // namespace
}  // namespace rondelo::testing
