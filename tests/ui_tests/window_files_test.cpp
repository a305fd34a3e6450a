// SPDX-License-Identifier: GPL-3.0-or-later
// The window at start-up reads its options, texts and scores from the folders it is given, and
// writes the score table when the player confirms closing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "HighScores.h"
#include "MessageBoxAnswerer.h"
#include "NamedRows.h"
#include "WindowProbe.h"
#include "controls/ImageButton.h"
#include "panels/PanelManager.h"
#include "window/Unit1.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

class WindowFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    std::filesystem::path dir() const { return dir_.path().toStdString(); }

    void write(const std::filesystem::path& relative, const std::string& bytes) {
        std::filesystem::create_directories((dir() / relative).parent_path());
        std::ofstream(dir() / relative, std::ios::binary) << bytes;
    }

    TForm1& open() { return open(PortableFolders(dir())); }

    TForm1& open(GameFolders folders) {
        WindowOptions options;
        options.folders = std::move(folders);
        options.random = MakeSeededRandom(1);
        options.runTimers = false;
        form_ = std::make_unique<TForm1>(std::move(options));
        return *form_;
    }

    static void ExpectActiveOptions(TForm1& form, int colours, bool showNext, bool sound,
                                    const std::string& language) {
        const TGra& game = form.Engine().Game();
        EXPECT_EQ(game.ColorCount, colours);
        EXPECT_EQ(game.ShowNext, showNext);
        EXPECT_EQ(game.Sound, sound);
        EXPECT_EQ(game.Language, language);
    }

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(WindowFilesTest, StartUpAppliesTheSettingsAndTheirLanguage) {
    write("settings.ini",
          "[SETTINGS]\r\ncolors=7\r\nnext_colors=0\r\nSOUND=0\r\nlanguage=Polski\r\n");
    // A short file: the missing entries come from the built-in English texts.
    write("lang/Polski.txt", "Wynik\r\nNast\xC4\x99pne kolory\r\nNowa gra\r\n");
    write("lang/English.txt", "Score\r\n");

    TForm1& form = open();

    ExpectActiveOptions(form, 7, false, false, "Polski");
    EXPECT_EQ(form.Label(2)->text(), "Wynik");
    EXPECT_EQ(form.Label(3)->text(), QString::fromUtf8("Nast\xC4\x99pne kolory"));
    EXPECT_EQ(ImageOf(form, 2)->toolTip(), "Nowa gra (Ctrl+N)");
    EXPECT_EQ(ImageOf(form, 3)->toolTip(), "Load Game (Ctrl+O)");
    ASSERT_EQ(LanguagesOf(form).size(), 2u);
    EXPECT_EQ(std::ranges::count(LanguagesOf(form), "Polski"), 1);
}

// The first start's score table is written once the window is up: its first frame does not wait
// for a write flushed to the disk.
TEST_F(WindowFilesTest, WithoutFilesTheDefaultsApplyAndTheScoreFileIsCreatedOnceShown) {
    TForm1& form = open();

    ExpectActiveOptions(form, 5, true, true, "English");
    EXPECT_EQ(form.Label(2)->text(), "Score");
    EXPECT_EQ(LanguagesOf(form), std::vector<std::string>{"English"});
    EXPECT_EQ(HostOf(form).TenthHighScore(), 10);
    EXPECT_FALSE(std::filesystem::exists(dir() / "wyniki.dat"));
    form.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(dir() / "wyniki.dat"); }));
    EXPECT_EQ(WczytajWyniki(dir()).Rows[0].Name, "Tarvik");
}

TEST_F(WindowFilesTest, TheStoredTableDecidesQualificationAndClosingWritesIt) {
    HighScoreTable stored;
    for (HighScoreRow& row : stored.Rows) row.Points = "500";
    stored.Rows[9].Name = "Ada";
    ZapiszWyniki(dir(), stored);

    TForm1& form = open();
    EXPECT_EQ(HostOf(form).TenthHighScore(), 500);

    form.Files().Scores().Rows[0].Name = "Changed";
    ClickImage(form, 12);
    ASSERT_EQ(form.Panels().State(), psConfirmClose);
    form.Panels().Click(FrameButton::okno2ok);

    const HighScoreTable written = WczytajWyniki(dir());
    EXPECT_EQ(written.Rows[0].Name, "Changed");
    EXPECT_EQ(written.Rows[9].Points, "500");
}

// A score table that cannot be written is reported over the game once its window is up, not by a
// box standing alone on the screen while the window is still being made.
TEST_F(WindowFilesTest, AStartUpFileErrorWaitsForTheWindow) {
    std::filesystem::create_directories(dir() / "wyniki.dat" / "planted");
    QString shownWhileMaking;
    std::optional<MessageBoxAnswerer> answer;
    answer.emplace([&](QMessageBox& box) { shownWhileMaking = box.text(); });
    TForm1& form = open();
    EXPECT_EQ(shownWhileMaking.toStdString(), "");
    EXPECT_EQ(HostOf(form).TenthHighScore(), 10);  // the default rows stand in

    QString shownOverTheGame;
    QWidget* boxParent = nullptr;
    answer.emplace([&](QMessageBox& box) {
        shownOverTheGame = box.text();
        boxParent = box.parentWidget();
    });
    form.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownOverTheGame.isEmpty(); }, 2000));
    EXPECT_TRUE(shownOverTheGame.contains("wyniki.dat")) << shownOverTheGame.toStdString();
    EXPECT_EQ(boxParent, &form);
}

// A score table that is there but cannot be read is reported and then left alone for the whole
// run: neither a new high score nor the end of the session writes over it.
TEST_F(WindowFilesTest, AnUnreadableScoreTableIsNeverWrittenOver) {
    const std::filesystem::path table = dir() / "wyniki.dat";
    ASSERT_EQ(mkfifo(table.c_str(), 0600), 0);
    MessageBoxAnswerer answer([](QMessageBox&) {});
    TForm1& form = open();
    form.show();
    form.Files().Scores().Insert("Zed", 5000);
    form.EndSession();
    EXPECT_EQ(std::filesystem::symlink_status(table).type(), std::filesystem::file_type::fifo);
}

// Temporary files left by a game killed while writing go at the next start, once its window is
// up; anything else that looks like them stays.
TEST_F(WindowFilesTest, StrayTemporaryFilesAreRemovedAtStart) {
    const std::string stray[] = {"wyniki.dat.0123456789abcdef.tmp",
                                 "settings.ini.fedcba9876543210.tmp",
                                 "save/game.rlo.00000000deadbeef.tmp"};
    const std::string kept[] = {"notes.tmp", "wyniki.dat.0123456789ABCDEF.tmp",
                                "wyniki.dat.0123456789abcde.tmp", "save/game.rlo.tmp",
                                "wyniki.dat.1111111111111111.tmp.bak"};
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& name : stray) write(name, "half");
    for (const auto& name : kept) write(name, "mine");
    for (const auto& name : stray) std::filesystem::last_write_time(dir() / name, old);
    for (const auto& name : kept) std::filesystem::last_write_time(dir() / name, old);
    // Written while this game starts, by nobody this game knows: not older than the game.
    const std::string fresh = "wyniki.dat.abcdefabcdefabcd.tmp";
    write(fresh, "new");
    std::filesystem::last_write_time(dir() / fresh, old + std::chrono::hours(2));

    open().show();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::ranges::none_of(
            stray, [&](const std::string& name) { return std::filesystem::exists(dir() / name); });
    }));
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir() / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(dir() / fresh));
}

// An installed copy: texts from the data folder, which is never written; settings from the
// config folder; the score table in the player's folder, created when missing.
TEST_F(WindowFilesTest, InstalledLayoutKeepsThePlayersFilesApart) {
    write("share/lang/Polski.txt", "Wynik\r\n");
    write("share/lang/English.txt", "Score\r\n");
    write("config/settings.ini", "[SETTINGS]\r\nlanguage=Polski\r\n");
    write("settings.ini", "[SETTINGS]\r\nlanguage=English\r\n");
    const GameFolders folders{dir() / "share", dir() / "config", dir() / "data" / "rondelo",
                              dir() / "modules"};

    TForm1& form = open(folders);
    form.show();

    EXPECT_EQ(form.Label(2)->text(), "Wynik");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return std::filesystem::exists(folders.player / "wyniki.dat"); }));
    EXPECT_FALSE(std::filesystem::exists(dir() / "wyniki.dat"));
    EXPECT_FALSE(std::filesystem::exists(folders.data / "wyniki.dat"));
    form.Files().Scores().Rows[0].Name = "Mine";
    ClickImage(form, 12);
    form.Panels().Click(FrameButton::okno2ok);
    EXPECT_EQ(WczytajWyniki(folders.player).Rows[0].Name, "Mine");
}

// A window the player moved opens there next time; one left where it opened writes nothing, and
// a place no screen shows any more gives way to the middle of the screen.
TEST_F(WindowFilesTest, AMovedWindowOpensWhereItWasLeft) {
    const auto closeAsked = [](TForm1& form) {
        ClickImage(form, 12);
        form.Panels().Click(FrameButton::okno2ok);
    };
    const QPoint centred = open().pos();
    closeAsked(*form_);
    EXPECT_FALSE(std::filesystem::exists(dir() / "settings.ini"));

    const QPoint moved = centred + QPoint(-40, 7);
    open().move(moved);
    closeAsked(*form_);
    EXPECT_EQ(open().pos(), moved);
    closeAsked(*form_);  // not moved again: nothing to write

    write("settings.ini", "[SETTINGS]\r\nwindow_left=5000\r\nwindow_top=20\r\n");
    EXPECT_EQ(open().pos(), centred);
}

struct FirstStart {
    const char* name;
    const char* locale;
    const char* languageFile;  // beside English.txt; null: none
    const char* settings;      // the settings file; null: a first start
    const char* language;      // the one chosen
};

class FirstStartLanguage : public WindowFilesTest,
                           public ::testing::WithParamInterface<FirstStart> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(FirstStartLanguage, FollowsTheSystemOnlyWithoutSettings) {
    const FirstStart c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    write("lang/English.txt", "Score\r\n");
    if (c.languageFile) write(c.languageFile, "Wynik\r\nNast\xC4\x99pne kolory\r\nNowa gra\r\n");
    if (c.settings) write("settings.ini", c.settings);

    TForm1& form = open();

    EXPECT_EQ(form.Engine().Game().Language, c.language);
    EXPECT_EQ(std::ranges::count(LanguagesOf(form), std::string(c.language)), 1);
    const bool polish = std::string(c.language) != "English";
    EXPECT_EQ(form.Label(2)->text(), polish ? "Wynik" : "Score");
    // The toolbar's names for assistive tools follow the language too.
    EXPECT_EQ(ImageOf(form, 2)->accessibleName(), polish ? "Nowa gra" : "New Game");
    // Only the player's own choice is ever written.
    EXPECT_EQ(std::filesystem::exists(dir() / "settings.ini"), c.settings != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FirstStartLanguage,
    ::testing::Values(FirstStart{"PolishSystem", "pl_PL", "lang/Polski.txt", nullptr, "Polski"},
                      FirstStart{"LowerCaseFile", "pl_PL", "lang/polski.txt", nullptr, "polski"},
                      FirstStart{"GermanSystem", "de_DE", "lang/Polski.txt", nullptr, "English"},
                      // Spain and Austria name their language apart from the other countries.
                      FirstStart{"SpainSystem", "es_ES", "lang/Español.txt", nullptr, "Español"},
                      FirstStart{"AustrianSystem", "de_AT", "lang/Deutsch.txt", nullptr, "Deutsch"},
                      FirstStart{"RussianSystem", "ru_RU", "lang/Русский.txt", nullptr, "Русский"},
                      FirstStart{"NoPolishFile", "pl_PL", nullptr, nullptr, "English"},
                      FirstStart{"BritishSystem", "en_GB", "lang/Polski.txt", nullptr, "English"},
                      FirstStart{"SettingsChoseEnglish", "pl_PL", "lang/Polski.txt",
                                 "[SETTINGS]\r\nlanguage=English\r\n", "English"},
                      FirstStart{"OnlyAPlaceKept", "pl_PL", "lang/Polski.txt",
                                 "[SETTINGS]\r\nwindow_left=1\r\nwindow_top=2\r\n", "Polski"}),
    RowName);

}  // namespace
}  // namespace rondelo::testing
