// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel: what each control and button does, the round trip through the settings
// file (also when it cannot be written), the language arrows, and a new game on a colour change.
#include <QLabel>
#include <QSignalSpy>

#include "LanguageTexts.h"
#include "NamedRows.h"
#include "Settings.h"
#include "WindowProbe.h"
#include "options_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

namespace fs = std::filesystem;

const std::set<std::string> OptionsControls{
    "Okno1",  "oknocaption", "ScoreOK", "ScoreDelete", "Check1", "Opt1",   "Check2",
    "Opt2",   "Opt3",        "Ilek1",   "kolor5",      "ilek2",  "kolor7", "Ilek3",
    "kolor9", "Opt4",        "langb",   "optlang",     "langn",  "Check3", "Opt5"};

// Three languages, so both arrows have somewhere to go.
class OptionsPanelTest : public PreparedFolderFixture {
protected:
    std::vector<std::pair<std::string, std::string>> Files() const override {
        return {{"lang/English.txt", LanguageFile("en")},
                {"lang/Polski.txt", LanguageFile("pl")},
                {"lang/Cesky.txt", LanguageFile("cz")}};
    }

    void openOptions() { click(toolbar(6)); }
    Names shownOptions() { return shownAmong(OptionsControls); }
    const QImage& picture(const char* name) { return button(name)->picture(); }
    const QImage& check(bool ticked) { return sprites().Check(ticked); }
    const QImage& arrow(ArrowDirection direction, ArrowState state) {
        return sprites().Arrow(direction, state);
    }
    // Sets the active options as a loaded game or the settings file would.
    void setActive(bool sound, bool showNext, int colours, const std::string& language) {
        engine().ApplyOptions(
            {.Sound = sound, .ShowNext = showNext, .ColorCount = colours, .Language = language});
    }
    int indexOf(const std::string& language) {
        const auto& names = LanguagesOf(form());
        return static_cast<int>(std::find(names.begin(), names.end(), language) - names.begin());
    }
};

// How a step reaches its control: a click, a press and release, or the Escape key.
enum class Gesture { Click, PressRelease, Escape };

struct OptionsStep {
    const char* name;
    Gesture gesture;
    const char* control;
    bool stillOpen;
};

class OptionsSteps : public OptionsPanelTest, public ::testing::WithParamInterface<OptionsStep> {};

TEST_P(OptionsSteps, EachControlKeepsOrClosesThePanel) {
    const OptionsStep& step = GetParam();
    openOptions();
    ASSERT_EQ(panels().State(), psOptions);
    EXPECT_EQ(shownOptions(), OptionsControls);
    EXPECT_FALSE(toolbarEnabled());

    switch (step.gesture) {
        case Gesture::Click:
            click(button(step.control));
            break;
        case Gesture::PressRelease:
            press(button(step.control));
            release(button(step.control));
            break;
        case Gesture::Escape:
            escape();
            break;
    }

    EXPECT_EQ(panels().State(), psOptions);  // kept after closing: read only while a panel shows
    EXPECT_EQ(shownOptions(), step.stillOpen ? OptionsControls : Names{});
    EXPECT_EQ(toolbarEnabled(), !step.stillOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OptionsSteps,
    ::testing::Values(OptionsStep{"Ok", Gesture::Click, "ScoreOK", false},
                      OptionsStep{"Cancel", Gesture::Click, "ScoreDelete", false},
                      OptionsStep{"EscapeCancels", Gesture::Escape, "", false},
                      OptionsStep{"SoundBox", Gesture::Click, "Check1", true},
                      OptionsStep{"PreviewBox", Gesture::Click, "Check2", true},
                      OptionsStep{"NineColours", Gesture::Click, "Ilek3", true},
                      OptionsStep{"NextLanguage", Gesture::PressRelease, "langn", true}),
    RowName);

TEST_F(OptionsPanelTest, OpensFromTheActiveOptionsAndCancelDropsEveryChoice) {
    setActive(false, true, 7, "Polski");
    openOptions();
    EXPECT_EQ(labelText("oknocaption"), "en 17");  // the panel speaks the language in use
    EXPECT_EQ(labelText("Opt1"), "en 18");
    EXPECT_EQ(labelText("Opt4"), "en 21");
    EXPECT_EQ(picture("Check1"), check(false));
    EXPECT_EQ(picture("Check2"), check(true));
    EXPECT_EQ(picture("Ilek1"), check(false));
    EXPECT_EQ(picture("ilek2"), check(true));
    EXPECT_EQ(picture("Ilek3"), check(false));
    EXPECT_EQ(labelText("optlang"), "Polski");

    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    click(button("Check1"));
    click(button("Check2"));
    click(button("Ilek1"));
    click(button("Ilek1"));        // the ticked choice again: a click, no change
    EXPECT_EQ(sounds.count(), 0);  // the panel's clicks follow the active sound option: off
    EXPECT_EQ(picture("Check1"), check(true));
    EXPECT_EQ(picture("Check2"), check(false));
    EXPECT_EQ(picture("Ilek1"), check(true));
    EXPECT_EQ(picture("ilek2"), check(false));
    const int polski = indexOf("Polski");
    QWidget* step = button(polski > 0 ? "langb" : "langn");
    press(step);
    release(step);
    EXPECT_NE(labelText("optlang"), "Polski");
    click(button("ScoreDelete"));

    const TGra& game = engine().Game();
    EXPECT_FALSE(game.Sound);
    EXPECT_TRUE(game.ShowNext);
    EXPECT_EQ(game.ColorCount, 7);
    EXPECT_EQ(game.Language, "Polski");
    EXPECT_FALSE(fs::exists(SettingsPath(configDir())));

    // The next opening shows the active options again, and the arrows step from there.
    openOptions();
    EXPECT_EQ(picture("Check1"), check(false));
    EXPECT_EQ(picture("ilek2"), check(true));
    EXPECT_EQ(labelText("optlang"), "Polski");
    EXPECT_EQ(picture("langb"),
              arrow(ArrowDirection::Left, polski > 0 ? ArrowState::Normal : ArrowState::Grey));
}

TEST_F(OptionsPanelTest, OkWritesTheFileThenMakesTheChoicesActiveAndSpeaksTheNewLanguage) {
    setActive(true, true, 5, "English");
    openOptions();
    click(button("Check1"));
    click(button("Check2"));
    click(button("Ilek3"));
    // Step to the language after English, or before it when English is last.
    const int english = indexOf("English");
    const bool forward = english + 1 < int(LanguagesOf(form()).size());
    const std::string chosen = LanguagesOf(form())[english + (forward ? 1 : -1)];
    QWidget* step = button(forward ? "langn" : "langb");
    press(step);
    release(step);
    ASSERT_EQ(labelText("optlang").toStdString(), chosen);
    const std::string prefix = chosen == "Polski" ? "pl" : "cz";

    click(button("ScoreOK"));

    EXPECT_EQ(read("settings.ini"),
              "[SETTINGS]\r\ncolors=9\r\nnext_colors=0\r\nSOUND=0\r\n"
              "language=" +
                  chosen + "\r\nsymbols=0\r\n");
    const TGra& game = engine().Game();
    EXPECT_FALSE(game.Sound);
    EXPECT_FALSE(game.ShowNext);
    EXPECT_EQ(game.ColorCount, 9);
    EXPECT_EQ(game.Language, chosen);
    EXPECT_EQ(form().Label(2)->text().toStdString(), prefix + " 0");
    EXPECT_EQ(toolbar(6)->accessibleName().toStdString(), prefix + " 6");
    const std::string ctrl = prefix + " " + std::to_string(static_cast<int>(TextId::KeyCtrl));
    EXPECT_EQ(toolbar(2)->toolTip().toStdString(), prefix + " 2 (" + ctrl + "+N)");
    EXPECT_EQ(shownOptions(), Names{});
    EXPECT_FALSE(engine().TimerOn(Timer::PokazNowe));  // an empty board: no game starts

    // A window started afterwards reads the same options back.
    const GameOptions read = LoadSettings(configDir());
    EXPECT_EQ(read.ColorCount, 9);
    EXPECT_FALSE(read.ShowNext);
    EXPECT_FALSE(read.Sound);
    EXPECT_EQ(read.Language, chosen);
}

struct FailedWrite {
    const char* name;
    std::function<void(const fs::path& settings)> spoil;
};

class SettingsWriteFails : public OptionsPanelTest,
                           public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(SettingsWriteFails, TheErrorIsShownAndNothingChanges) {
    const fs::path settings = SettingsPath(configDir());
    GetParam().spoil(settings);
    const std::string before = fs::is_regular_file(settings) ? read("settings.ini") : "";
    startNewGame();
    const TBoard board = game().Board;
    setActive(true, true, 5, "English");
    openOptions();
    click(button("Check1"));
    click(button("ilek2"));
    click(button("ScoreOK"));
    ASSERT_EQ(panels().State(), psConfirmColourChange);

    const QString message = fileErrorOf([&] { click(button("okno2ok")); });

    EXPECT_EQ(message.toStdString(), "Unable to write to " + settings.string());
    EXPECT_EQ(panels().State(), psOptions);
    EXPECT_EQ(shownOptions(), OptionsControls);  // still open, the choices still made
    EXPECT_EQ(picture("Check1"), check(false));
    EXPECT_EQ(picture("ilek2"), check(true));
    const TGra& active = engine().Game();
    EXPECT_TRUE(active.Sound);
    EXPECT_EQ(active.ColorCount, 5);
    EXPECT_EQ(active.Board, board);  // no new game
    EXPECT_FALSE(toolbarEnabled());
    if (before.empty()) {
        EXPECT_TRUE(fs::is_directory(settings / "inside"));
    } else {
        EXPECT_EQ(read("settings.ini"), before);
    }
    fs::permissions(settings, fs::perms::owner_write, fs::perm_options::add);
}

INSTANTIATE_TEST_SUITE_P(
    Spoiled, SettingsWriteFails,
    ::testing::Values(FailedWrite{"FolderAtTheFileName",
                                  [](const fs::path& settings) {
                                      fs::create_directories(settings / "inside");
                                  }},
                      FailedWrite{"ReadOnlyFile",
                                  [](const fs::path& settings) {
                                      std::ofstream(settings) << "[SETTINGS]\ncolors=5\n";
                                      fs::permissions(settings, fs::perms::owner_write,
                                                      fs::perm_options::remove);
                                  }}),
    RowName);

// Colour changes with and without balls on the board, and the preview switched at once. A new
// count that would end the game in progress is asked about first.
TEST_F(OptionsPanelTest, AChangedColourCountStartsANewGameOnlyWhenTheBoardHoldsBalls) {
    openOptions();
    click(button("ilek2"));
    click(button("ScoreOK"));
    EXPECT_EQ(engine().Game().ColorCount, 7);
    EXPECT_FALSE(engine().BoardHasBalls());
    EXPECT_FALSE(engine().TimerOn(Timer::PokazNowe));

    startNewGame();
    loadPosition([](SavedGameState& position) { position.Score = 12; });
    const QImage preview = PreviewPictureOf(form()).copy();
    openOptions();
    click(button("Check2"));  // preview off, same count: the game goes on
    click(button("ScoreOK"));
    EXPECT_EQ(game().Score, 12);
    EXPECT_NE(PreviewPictureOf(form()), preview);
    EXPECT_TRUE(boardEnabled());

    openOptions();
    click(button("Check2"));  // preview on again: the same next colours
    click(button("Ilek3"));
    click(button("ScoreOK"));
    ASSERT_EQ(panels().State(), psConfirmColourChange);
    click(button("okno2ok"));
    EXPECT_EQ(game().ColorCount, 9);
    EXPECT_EQ(game().Score, 0);
    EXPECT_TRUE(engine().TimerOn(Timer::PokazNowe));
    EXPECT_EQ(shownOptions(), Names{});
}

// The question's Cancel goes back to the panel with every choice still made; nothing reaches the
// file or the game before its OK. A game that is over is no game in progress: no question.
TEST_F(OptionsPanelTest, TheColourQuestionComesBeforeAnythingIsWritten) {
    startNewGame();
    loadPosition([](SavedGameState& position) { position.Score = 12; });
    const SavedGameState running = engine().Snapshot();
    openOptions();
    click(button("Check1"));
    click(button("Ilek3"));
    click(button("ScoreOK"));
    ASSERT_EQ(panels().State(), psConfirmColourChange);
    // This folder's language file numbers its entries.
    EXPECT_EQ(labelText("okno2caption"), TextAt(form().Texts(), TextId::Confirmation));
    EXPECT_EQ(labelText("okno2tekst"), TextAt(form().Texts(), TextId::ColourChangeQuestion));
    EXPECT_EQ(shownOptions(),
              Joined({"Okno1", "oknocaption", "ScoreOK", "ScoreDelete"}, QuestionControls));
    EXPECT_FALSE(fs::exists(SettingsPath(configDir())));

    click(button("okno2anuluj"));
    EXPECT_EQ(panels().State(), psOptions);
    EXPECT_EQ(shownOptions(), OptionsControls);
    for (const char* name : {"ScoreOK", "ScoreDelete", "Check1", "Ilek1"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;
    EXPECT_EQ(picture("Check1"), check(!game().Sound));
    EXPECT_EQ(picture("Ilek3"), check(true));
    EXPECT_FALSE(fs::exists(SettingsPath(configDir())));
    EXPECT_EQ(engine().Snapshot(), running);

    click(button("ScoreDelete"));
    endGame(0);
    click(button("okno2anuluj"));  // the game-over prompt: the final position stays on view
    ASSERT_TRUE(game().GameOver);
    openOptions();
    click(button("Ilek3"));
    click(button("ScoreOK"));
    EXPECT_EQ(shownOptions(), Names{});
    EXPECT_EQ(game().ColorCount, 9);
}

// A count from a hand-edited file ticks no choice; OK keeps it in play until the player picks one,
// and the file gets the count the game plays with, never 0.
struct UnofferedCount {
    const char* name;
    const char* inFile;
    int32_t active;
    int32_t stored;
};

class UnofferedColourCount : public OptionsPanelTest,
                             public ::testing::WithParamInterface<UnofferedCount> {
protected:
    std::vector<std::pair<std::string, std::string>> Files() const override {
        return {{"settings.ini", std::string("[SETTINGS]\r\ncolors=") + GetParam().inFile}};
    }
};

TEST_P(UnofferedColourCount, NoChoiceIsTickedAndOkKeepsTheCountUntilOneIsPicked) {
    openOptions();
    for (const char* choice : {"Ilek1", "ilek2", "Ilek3"}) EXPECT_EQ(picture(choice), check(false));
    click(button("ScoreOK"));
    EXPECT_EQ(engine().Game().ColorCount, GetParam().active);
    EXPECT_EQ(LoadSettings(configDir()).ColorCount, GetParam().stored);

    openOptions();
    click(button("Ilek1"));
    click(button("ScoreOK"));
    EXPECT_EQ(engine().Game().ColorCount, 5);
    EXPECT_EQ(LoadSettings(configDir()).ColorCount, 5);
}

INSTANTIATE_TEST_SUITE_P(Counts, UnofferedColourCount,
                         ::testing::Values(UnofferedCount{"Six", "6", 6, 6},
                                           UnofferedCount{"Zero", "0", 0, 5},
                                           UnofferedCount{"Twelve", "12", 12, 5}),
                         RowName);

// The arrows stop at both ends: grey there, no pressed picture, no step and no sound.
TEST_F(OptionsPanelTest, LanguageArrowsStepOnReleaseAndStopSilentlyAtBothEnds) {
    const std::vector<std::string>& names = LanguagesOf(form());
    ASSERT_EQ(names.size(), 3u);
    setActive(true, true, 5, names[1]);
    openOptions();
    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    ImageButton* back = button("langb");
    ImageButton* next = button("langn");
    EXPECT_EQ(back->picture(), arrow(ArrowDirection::Left, ArrowState::Normal));
    EXPECT_EQ(next->picture(), arrow(ArrowDirection::Right, ArrowState::Normal));

    press(back, Qt::RightButton);  // any button
    EXPECT_EQ(back->picture(), arrow(ArrowDirection::Left, ArrowState::Pressed));
    EXPECT_EQ(labelText("optlang").toStdString(), names[1]);  // the step comes with the release
    release(back, Qt::RightButton);
    EXPECT_EQ(labelText("optlang").toStdString(), names[0]);
    EXPECT_EQ(sounds.count(), 1);
    EXPECT_EQ(back->picture(), arrow(ArrowDirection::Left, ArrowState::Grey));
    EXPECT_EQ(next->picture(), arrow(ArrowDirection::Right, ArrowState::Normal));

    press(back);
    EXPECT_EQ(back->picture(), arrow(ArrowDirection::Left, ArrowState::Grey));
    release(back);
    EXPECT_EQ(labelText("optlang").toStdString(), names[0]);  // no wrap
    EXPECT_EQ(sounds.count(), 1);

    for (int i = 1; i <= 2; ++i) {
        press(next);
        EXPECT_EQ(next->picture(), arrow(ArrowDirection::Right, ArrowState::Pressed));
        release(next);
        EXPECT_EQ(labelText("optlang").toStdString(), names[i]);
    }
    EXPECT_EQ(sounds.count(), 3);
    EXPECT_EQ(next->picture(), arrow(ArrowDirection::Right, ArrowState::Grey));
    EXPECT_EQ(back->picture(), arrow(ArrowDirection::Left, ArrowState::Normal));
    press(next);
    EXPECT_EQ(next->picture(), arrow(ArrowDirection::Right, ArrowState::Grey));
    release(next);
    EXPECT_EQ(labelText("optlang").toStdString(), names[2]);
    EXPECT_EQ(sounds.count(), 3);

    click(button("ScoreOK"));
    EXPECT_EQ(engine().Game().Language, names[2]);
}

// The arrows walk the languages by their own names, letter case and accents aside, whatever
// order the folder lists them in, and stop at the last.
class ShippedLanguageNames : public OptionsPanelTest {
protected:
    inline static const std::vector<std::string> Sorted{
        "Čeština", "Deutsch",    "English", "Español",   "esperanto", "Français",  "Italiano",
        "Magyar",  "Nederlands", "Polski",  "Português", "Русский",   "Українська"};
    std::vector<std::pair<std::string, std::string>> Files() const override {
        std::vector<std::pair<std::string, std::string>> files;
        for (auto name = Sorted.rbegin(); name != Sorted.rend(); ++name)
            files.emplace_back("lang/" + *name + ".txt", LanguageFile(*name));
        return files;
    }
};

TEST_F(ShippedLanguageNames, ArrowsStepInTheOrderOfTheNames) {
    EXPECT_EQ(LanguagesOf(form()), Sorted);
    setActive(true, true, 5, "Polski");
    openOptions();
    for (std::size_t i = 0; i < Sorted.size(); ++i) {
        press(button("langb"));
        release(button("langb"));
    }
    std::vector<std::string> shown{labelText("optlang").toStdString()};
    for (std::size_t i = 0; i < Sorted.size(); ++i) {
        press(button("langn"));
        release(button("langn"));
        if (labelText("optlang").toStdString() != shown.back())
            shown.push_back(labelText("optlang").toStdString());
    }
    EXPECT_EQ(shown, Sorted);
    EXPECT_EQ(picture("langn"), arrow(ArrowDirection::Right, ArrowState::Grey));
}

// Without language files the list holds English alone: both arrows grey whatever is pressed.
class SingleLanguage : public OptionsPanelTest {
protected:
    std::vector<std::pair<std::string, std::string>> Files() const override { return {}; }
};

TEST_F(SingleLanguage, BothArrowsStayGreyAndSilent) {
    openOptions();
    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    for (const char* name : {"langb", "langn", "langb"}) {
        press(button(name));
        release(button(name));
        EXPECT_EQ(picture("langb"), arrow(ArrowDirection::Left, ArrowState::Grey));
        EXPECT_EQ(picture("langn"), arrow(ArrowDirection::Right, ArrowState::Grey));
    }
    EXPECT_EQ(labelText("optlang"), "English");
    EXPECT_EQ(sounds.count(), 0);
}

}  // namespace
}  // namespace rondelo::testing
