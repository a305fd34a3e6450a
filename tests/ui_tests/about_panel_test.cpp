// SPDX-License-Identifier: GPL-3.0-or-later
// The About panel: its controls, texts that follow the language, the links' colours and clicks;
// and the help page.
#include <QAccessible>
#include <QDesktopServices>
#include <QUrl>
#include <cctype>

#include "NamedRows.h"
#include "ShippedLanguages.h"
#include "board/BoardInvitation.h"
#include "options_fixture.h"
#include "panels/AboutFacts.h"
#include "sprites/Assets.h"
#include "text/ProgramName.h"

namespace rondelo::testing {
namespace {

const std::set<std::string> AboutControls{"Okno1",     "oknocaption", "infook",
                                          "InfoKulka", "InfoAppName", "InfoCopy",
                                          "infotext",  "InfoMail",    "Infowww"};

// Takes the links the panel asks the desktop to open, instead of starting a mail program or a
// browser.
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    OpenedLinks() {
        for (const char* scheme : {"mailto", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~OpenedLinks() override {
        for (const char* scheme : {"mailto", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QStringList links;

public slots:
    void open(const QUrl& url) { links << url.toString(); }
};

class AboutPanelTest : public PreparedFolderFixture {
protected:
    std::vector<std::pair<std::string, std::string>> Files() const override {
        return {{"lang/English.txt", LanguageFile("en")}, {"lang/Polski.txt", LanguageFile("pl")}};
    }

    Names shownAbout() { return shownAmong(AboutControls); }
    QColor colourOf(const char* name) {
        return control<QLabel>(name)->palette().color(QPalette::WindowText);
    }
    // Through the options panel: back to the first language, then forward to `language`.
    void switchLanguage(const std::string& language) {
        click(toolbar(6));
        const std::vector<std::string>& names = LanguagesOf(form());
        for (size_t i = 0; i < names.size(); ++i) {
            press(button("langb"));
            release(button("langb"));
        }
        for (size_t i = 0; i < names.size() && labelText("optlang").toStdString() != language;
             ++i) {
            press(button("langn"));
            release(button("langn"));
        }
        ASSERT_EQ(labelText("optlang").toStdString(), language);
        click(button("ScoreOK"));
    }
};

TEST_F(AboutPanelTest, OkAndEscapeCloseThePanelAndResume) {
    for (const bool byKey : {false, true}) {
        click(toolbar(9));
        ASSERT_EQ(panels().State(), psAbout);
        EXPECT_EQ(shownAbout(), AboutControls);
        EXPECT_EQ(button("infook")->picture(), sprites().Ok(ButtonState::Normal));
        EXPECT_EQ(button("InfoKulka")->picture(), LoadBitmapAsset(u"MAINICON"));
        EXPECT_FALSE(toolbarEnabled());
        if (byKey) {
            escape();
        } else {
            click(button("infook"));
        }
        EXPECT_EQ(shownAbout(), Names{});
        EXPECT_TRUE(toolbarEnabled());
    }
}

TEST_F(AboutPanelTest, TheTextsFollowTheLanguageAtEachOpeningAndTheFixedOnesDoNot) {
    for (const std::string prefix : {"en", "pl", "en"}) {
        if (prefix != (engine().Game().Language == "Polski" ? "pl" : "en"))
            switchLanguage(prefix == "pl" ? "Polski" : "English");
        click(toolbar(9));
        EXPECT_EQ(labelText("oknocaption").toStdString(), prefix + " 22");
        EXPECT_EQ(labelText("infotext").toStdString(),
                  prefix + " 23\n\n" + prefix + " 24\n" + prefix + " 25");
        EXPECT_EQ(labelText("InfoAppName"), ProgramName);
        EXPECT_EQ(labelText("InfoCopy"), about_facts::Copyright);
        EXPECT_EQ(labelText("InfoMail"), about_facts::Mail);
        EXPECT_EQ(labelText("Infowww"), about_facts::Website);
        click(button("infook"));
    }
}

TEST_F(AboutPanelTest, LinksTurnGreenUnderThePointerAndOpenTheirAddress) {
    click(toolbar(9));
    const QColor blue(0, 0, 255);
    const QColor green(0, 128, 0);
    QLabel* mail = control<QLabel>("InfoMail");
    QLabel* web = control<QLabel>("Infowww");
    EXPECT_EQ(colourOf("InfoMail"), blue);
    EXPECT_EQ(colourOf("Infowww"), blue);
    hover(mail, true);
    EXPECT_EQ(colourOf("InfoMail"), green);
    hover(mail, false);
    hover(web, true);
    EXPECT_EQ(colourOf("InfoMail"), blue);
    EXPECT_EQ(colourOf("Infowww"), green);
    hover(web, false);
    EXPECT_EQ(colourOf("Infowww"), blue);

    OpenedLinks opened;
    click(mail);
    click(web);
    EXPECT_EQ(opened.links, QStringList({QStringLiteral("mailto:") + about_facts::Mail,
                                         QString::fromLatin1(about_facts::Website)}));
    EXPECT_EQ(shownAbout(), AboutControls);  // the panel stays open, the game paused
    EXPECT_FALSE(toolbarEnabled());

    // Both links stand in the middle of the panel, whatever the width of their addresses.
    const QRect frame = control("Okno1")->geometry();
    for (const QLabel* link : {mail, web}) {
        EXPECT_LE(std::abs(2 * link->x() + link->width() - (2 * frame.x() + frame.width())), 1)
            << link->objectName().toStdString();
    }

    // Tab reaches both links after OK; Enter or Space opens the one with the keyboard.
    opened.links.clear();
    for (const auto& [link, key] :
         {std::pair{mail, Qt::Key_Return}, std::pair{web, Qt::Key_Space}}) {
        QTest::keyClick(&form(), Qt::Key_Tab);
        ASSERT_EQ(form().focusWidget(), link);
        QTest::keyClick(link, key);
    }
    EXPECT_EQ(opened.links, QStringList({QStringLiteral("mailto:") + about_facts::Mail,
                                         QString::fromLatin1(about_facts::Website)}));
    EXPECT_EQ(shownAbout(), AboutControls);

    // Assistive tools see links in the panel's dialog, and their action opens them too.
    opened.links.clear();
    for (QLabel* link : {mail, web}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
        EXPECT_EQ(iface->role(), QAccessible::Link);
        EXPECT_EQ(iface->text(QAccessible::Name), link->text());
        EXPECT_EQ(iface->parent(), QAccessible::queryAccessibleInterface(control("Okno1")));
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.links, QStringList({QStringLiteral("mailto:") + about_facts::Mail,
                                         QString::fromLatin1(about_facts::Website)}));
}

// F1 opens the page of the language, or the English one; with no page the note says so, and a
// page nothing can open is named in a note of its own. Each note closes with OK and resumes.
TEST_F(AboutPanelTest, HelpOpensThePageOrTellsWhy) {
    startNewGame();
    const QString page = QString::fromStdString((folder() / "help" / "english.htm").string());
    click(toolbar(10));
    EXPECT_EQ(panels().State(), psHelpMissing);
    EXPECT_EQ(labelText("okno2tekst"), "en 32");
    click(button("NewScoreOK"));
    EXPECT_TRUE(toolbarEnabled());

    write("help/english.htm", "<html></html>");
    {
        OpenedLinks opened;
        click(toolbar(10));
        EXPECT_EQ(opened.links, QStringList{QUrl::fromLocalFile(page).toString()});
        EXPECT_FALSE(panels().Frames().FrameVisible());
    }
    // No program takes the page (the offscreen platform opens nothing).
    click(toolbar(10));
    ASSERT_EQ(panels().State(), psHelpMissing);
    EXPECT_EQ(shownPanelControls(), NoteControls);
    EXPECT_EQ(labelText("okno2tekst").remove(QChar(0x200B)), "en 35\n" + page);
    // The spaces that let the path wrap are not read out.
    const auto read = [this](const char* name, QAccessible::Text t) {
        return QAccessible::queryAccessibleInterface(control(name))->text(t);
    };
    EXPECT_EQ(read("okno2", QAccessible::Description), "en 35\n" + page);
    EXPECT_EQ(read("okno2tekst", QAccessible::Name), "en 35\n" + page);
    EXPECT_FALSE(toolbarEnabled());
    click(button("NewScoreOK"));
    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_TRUE(boardEnabled());
}

using rondelo::testing::PrintTo;

class ShippedTexts : public PreparedFolderFixture,
                     public ::testing::WithParamInterface<std::string> {
protected:
    std::vector<std::pair<std::string, std::string>> Files() const override {
        std::vector<std::pair<std::string, std::string>> files{
            {"settings.ini", "[SETTINGS]\r\nlanguage=" + GetParam() + "\r\n"}};
        for (const std::string& language : ShippedLanguages())
            files.emplace_back("lang/" + language + ".txt",
                               FileBytes(ShippedLanguageFolder / (language + ".txt")));
        return files;
    }
};

// Every language's About text shows whole, down to its last word, between the copyright line and
// the links; English and Polish at the full size. The invitation's plaque lies on the board.
TEST_P(ShippedTexts, FitTheAboutPanelAndTheBoard) {
    ASSERT_EQ(engine().Game().Language, GetParam());
    const auto* invitation = form().findChild<BoardInvitation*>();
    ASSERT_NE(invitation, nullptr);
    EXPECT_FALSE(invitation->text().isEmpty());
    EXPECT_TRUE(invitation->rect().adjusted(4, 4, -4, -4).contains(invitation->Plaque()));

    click(toolbar(9));
    auto* text = control<QLabel>("infotext");
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
    EXPECT_GE(text->geometry().top(), control("InfoCopy")->geometry().bottom());
    EXPECT_LT(text->geometry().bottom(), control("InfoMail")->geometry().top());
    if (GetParam() == "English" || GetParam() == "Polski") {
        EXPECT_EQ(text->font().pixelSize(), 13);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTexts, ::testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name + std::to_string(info.index);
                         });

}  // namespace
}  // namespace rondelo::testing

#include "WindowProbe.h"
#include "about_panel_test.moc"
