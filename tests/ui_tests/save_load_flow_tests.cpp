// SPDX-License-Identifier: GPL-3.0-or-later
// The load and save panels as a state machine, their refusals and failures, and their keys.
#include <algorithm>
#include <fstream>
#include <functional>

#include "NamedRows.h"
#include "WindowProbe.h"
#include "save_load_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

class SaveLoadFlow : public SaveLoadFixture {
protected:
    // Loads the saved game `name` by a double click, checks it is `saved`, and plays a move;
    // the game as it then is.
    SavedGameState loadAndMove(const char* name, const SavedGameState& saved) {
        click(toolbar(3));
        doubleClick(rowOf(name));
        EXPECT_EQ(engine().Snapshot(), saved);
        EXPECT_TRUE(startRoll());
        settle();
        return engine().Snapshot();
    }

    struct Step {
        const char* what;
        std::function<void()> act;
        PanelState state;
        Names shown;
    };

    void walk(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            step.act();
            EXPECT_EQ(panels().State(), step.state) << step.what;
            EXPECT_EQ(shownPanelControls(), step.shown) << step.what;
            const bool open = !step.shown.empty();
            EXPECT_EQ(toolbarEnabled(), !open) << step.what;
        }
    }
};

TEST_F(SaveLoadFlow, LoadPanelAnswers) {
    playAWhile();
    writeBytes("foreign.rlo", "just some text\r\n");
    const TBoard board = game().Board;
    walk({
        {"open", [&] { click(toolbar(3)); }, psLoadGame, LoadPanel},
        {"cancel", [&] { click(button("infook")); }, psLoadGame, {}},
        {"reopen", [&] { click(toolbar(3)); }, psLoadGame, LoadPanel},
        {"foreign file", [&] { doubleClick(rowOf("foreign")); }, psNotASaveFile,
         Joined(LoadPanel, NoteControls)},
        {"note ok", [&] { click(button("NewScoreOK")); }, psLoadGame, LoadPanel},
        {"escape", [&] { key(&form(), Qt::Key_Escape); }, psLoadGame, {}},
    });
    EXPECT_EQ(game().Board, board);
}

TEST_F(SaveLoadFlow, SavePanelAnswers) {
    playAWhile();
    writeSaves(1);
    walk({
        {"open", [&] { click(toolbar(4)); }, psSaveGame, SavePanel},
        {"cancel", [&] { click(button("ScoreDelete")); }, psSaveGame, {}},
        {"existing name",
         [&] {
             click(toolbar(4));
             saveName()->setText("game01");
             click(button("ScoreOK"));
         },
         psConfirmOverwrite, Joined(SavePanelUnderQuestion, QuestionControls)},
        {"question cancel", [&] { click(button("okno2anuluj")); }, psSaveGame, SavePanel},
        {"double click", [&] { doubleClick(row(1)); }, psConfirmOverwrite,
         Joined(SavePanelUnderQuestion, QuestionControls)},
        {"question ok", [&] { click(button("okno2ok")); }, psSaveGame, {}},
        {"new name",
         [&] {
             click(toolbar(4));
             saveName()->setText("fresh");
             click(button("ScoreOK"));
         },
         psSaveGame,
         {}},
    });
    EXPECT_TRUE(SaveExists(saveFolder(), "fresh"));
    EXPECT_EQ(WczytajGre(saveFolder(), "game01").Game, engine().Snapshot());
}

TEST_F(SaveLoadFlow, SmallFramesOverThePanelsAndTheirLook) {
    playAWhile();
    writeSaves(1);
    writeBytes("foreign.rlo", "x");
    click(toolbar(4));
    doubleClick(rowOf("game01"));
    EXPECT_EQ(labelText("okno2caption"), "Confirmation");  // a question like the others
    EXPECT_EQ(labelText("okno2tekst"),
              "The file already exists. Do you want to replace it?\n\"game01\"");
    for (const char* disabled : {"ScoreOK", "ScoreDelete", "OSUp", "OSDown"})
        EXPECT_FALSE(control(disabled)->isEnabled()) << disabled;
    click(button("okno2anuluj"));
    for (const char* enabled : {"ScoreOK", "ScoreDelete", "OSUp", "OSDown"})
        EXPECT_TRUE(control(enabled)->isEnabled()) << enabled;
    EXPECT_EQ(form().focusWidget(), saveName());
    click(button("ScoreDelete"));

    click(toolbar(3));
    doubleClick(rowOf("foreign"));
    EXPECT_EQ(labelText("okno2caption"), "Error");
    EXPECT_EQ(labelText("okno2tekst"), "This is not a Rondelo saved game file!");
    for (const char* disabled : {"infook", "OSUp", "OSDown"})
        EXPECT_FALSE(control(disabled)->isEnabled()) << disabled;
    click(button("NewScoreOK"));
    for (const char* enabled : {"infook", "OSUp", "OSDown"})
        EXPECT_TRUE(control(enabled)->isEnabled()) << enabled;
}

// Whatever clicks came before, OK on the overwrite question writes the double-clicked game and
// no other file: after a load by double click, and from a fresh start with an empty name box.
class OverwriteAfterLoad : public SaveLoadFlow, public ::testing::WithParamInterface<bool> {};

TEST_P(OverwriteAfterLoad, WritesTheDoubleClickedGame) {
    const bool savedMineFirst = GetParam();
    playAWhile();
    SavedGameState other = engine().Snapshot();
    other.Score = 5;
    writeSave("alpha", other);
    writeSave("beta", other);
    if (savedMineFirst) {
        click(toolbar(4));
        saveName()->setText("mine");
        click(button("ScoreOK"));
    }
    const SavedGameState mine = WczytajGre(saveFolder(), "mine").Game;
    const auto sortedNames = [&] {
        auto names = ListSavedGames(saveFolder());
        std::ranges::sort(names);
        return names;
    };
    const auto namesBefore = sortedNames();
    const SavedGameState moved = loadAndMove("alpha", other);

    click(toolbar(4));
    doubleClick(rowOf("beta"));
    ASSERT_EQ(panels().State(), psConfirmOverwrite);
    EXPECT_EQ(fileErrorOf([&] { click(button("okno2ok")); }), QString());
    EXPECT_EQ(WczytajGre(saveFolder(), "beta").Game, moved);
    EXPECT_EQ(WczytajGre(saveFolder(), "alpha").Game, other);
    EXPECT_EQ(WczytajGre(saveFolder(), "mine").Game, mine);
    EXPECT_EQ(sortedNames(), namesBefore);

    // A single click after the next load by double click names its row too.
    click(toolbar(3));
    doubleClick(rowOf("alpha"));
    click(toolbar(4));
    click(rowOf("beta"));
    EXPECT_EQ(saveName()->text(), "beta");
}

INSTANTIATE_TEST_SUITE_P(SaveLoad, OverwriteAfterLoad, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "AfterSavingAsMine" : "FromAFreshStart");
});

// A load names the save box after the loaded game, so Save writes that game back: after Ctrl+S,
// Enter and Enter, the question has named the loaded game and its Cancel has answered; no saved
// game has changed. Only the question's own OK replaces the loaded game's file, and no other.
TEST_F(SaveLoadFlow, SaveAfterALoadOffersTheLoadedGameAndEnterReplacesNothing) {
    playAWhile();
    activate();
    SavedGameState other = engine().Snapshot();
    other.Score = 5;
    for (const char* name : {"alpha", "beta"}) writeSave(name, other);
    click(toolbar(4));
    saveName()->setText("afterundo");
    click(button("ScoreOK"));
    const auto bytes = [&](const char* name) {
        std::ifstream in(saveFolder() / (std::string(name) + ".rlo"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string afterundo = bytes("afterundo"), alpha = bytes("alpha"), beta = bytes("beta");

    const SavedGameState moved = loadAndMove("alpha", other);
    windowKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(panels().State(), psSaveGame);
    EXPECT_EQ(saveName()->text(), "alpha");
    windowKey(Qt::Key_Return);
    ASSERT_EQ(panels().State(), psConfirmOverwrite);
    EXPECT_TRUE(labelText("okno2tekst").endsWith("\n\"alpha\""))
        << labelText("okno2tekst").toStdString();
    EXPECT_TRUE(button("okno2anuluj")->hasFocus());
    windowKey(Qt::Key_Return);
    EXPECT_EQ(panels().State(), psSaveGame);
    EXPECT_EQ(shownPanelControls(), SavePanel);
    EXPECT_EQ(bytes("afterundo"), afterundo);
    EXPECT_EQ(bytes("alpha"), alpha);
    EXPECT_EQ(bytes("beta"), beta);

    windowKey(Qt::Key_Return);
    click(button("okno2ok"));
    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_EQ(bytes("afterundo"), afterundo);
    EXPECT_EQ(bytes("beta"), beta);
    EXPECT_EQ(WczytajGre(saveFolder(), "alpha").Game, moved);
}

// Refused files leave the running game exactly as it was; a vanished one leaves even the panel.
TEST_F(SaveLoadFlow, FilesThatAreNoGameAreRefused) {
    playAWhile();
    SavedGameState damaged = engine().Snapshot();
    damaged.Board[0][0] = 1;
    writeSave("damaged", damaged);
    writeSave("vanished", damaged);
    std::string bytes;
    {
        std::ifstream in(saveFolder() / "damaged.rlo", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Its first line is right, its last lines are cut off.
    writeBytes("damaged.rlo", bytes.substr(0, bytes.size() - 20) + "\r\n");
    writeBytes("foreign.rlo", "Rondel0\r\n");
    const SavedGameState running = engine().Snapshot();
    const QImage board = BoardPictureOf(form());

    click(toolbar(3));
    std::filesystem::remove(saveFolder() / "vanished.rlo");
    doubleClick(rowOf("vanished"));
    EXPECT_EQ(panels().State(), psLoadGame);
    EXPECT_EQ(shownPanelControls(), LoadPanel);
    for (const char* name : {"damaged", "foreign"}) {
        doubleClick(rowOf(name));
        EXPECT_EQ(panels().State(), psNotASaveFile) << name;
        EXPECT_EQ(labelText("okno2tekst"), "This is not a Rondelo saved game file!") << name;
        click(button("NewScoreOK"));
    }
    click(button("infook"));
    EXPECT_EQ(engine().Snapshot(), running);
    EXPECT_EQ(BoardPictureOf(form()), board);
}

// A write that fails is shown; the panel stays open and an older file keeps its game.
TEST_F(SaveLoadFlow, FailedWritesKeepThePanelAndTheOldFile) {
    playAWhile();
    SavedGameState old = engine().Snapshot();
    old.Score = 77;
    writeSave("kept", old);
    std::filesystem::permissions(saveFolder() / "kept.rlo", std::filesystem::perms::owner_read);

    click(toolbar(4));
    saveName()->setText("kept");
    click(button("ScoreOK"));
    Qt::TextFormat format = Qt::AutoText;
    const QString error = [&] {
        QString text;
        const MessageBoxAnswerer answer([&](QMessageBox& box) {
            text = box.text();
            format = box.textFormat();
        });
        click(button("okno2ok"));
        return text;
    }();
    EXPECT_TRUE(error.startsWith("Cannot create file \"")) << error.toStdString();
    EXPECT_EQ(format, Qt::PlainText);  // the name in it is never markup
    EXPECT_EQ(panels().State(), psSaveGame);
    EXPECT_EQ(shownPanelControls(), SavePanel);
    EXPECT_EQ(WczytajGre(saveFolder(), "kept").Game, old);

    std::filesystem::permissions(
        saveFolder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    saveName()->setText("new");
    const QString folderError = fileErrorOf([&] { click(button("ScoreOK")); });
    std::filesystem::permissions(saveFolder(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(folderError.startsWith("Cannot create file \"")) << folderError.toStdString();
    EXPECT_EQ(panels().State(), psSaveGame);
    EXPECT_EQ(shownPanelControls(), SavePanel);
    EXPECT_FALSE(SaveExists(saveFolder(), "new"));
}

// A name with a character no file name may hold gets a note and goes back to the box for editing;
// an empty name, "." and ".." are no names at all and leave the panel as it is.
TEST_F(SaveLoadFlow, NamesThatLeaveTheFolderSaveNothing) {
    playAWhile();
    std::filesystem::create_directories(saveFolder() / "sub");
    click(toolbar(4));
    for (const char* name : {"a/b", "sub/x", "a\\b", "c:d"}) {
        saveName()->setText(name);
        EXPECT_EQ(fileErrorOf([&] { click(button("ScoreOK")); }), QString()) << name;
        EXPECT_EQ(panels().State(), psBadSaveName) << name;
        EXPECT_EQ(labelText("okno2tekst"), "A name cannot contain / \\ or :");
        EXPECT_EQ(shownPanelControls(), Joined(SavePanelUnderQuestion, NoteControls)) << name;
        click(button("NewScoreOK"));
        EXPECT_EQ(panels().State(), psSaveGame) << name;
        EXPECT_EQ(shownPanelControls(), SavePanel) << name;
        EXPECT_EQ(saveName()->text(), name);
        EXPECT_EQ(form().focusWidget(), saveName()) << name;
    }
    for (const char* name : {"", ".", ".."}) {
        saveName()->setText(name);
        EXPECT_EQ(fileErrorOf([&] { click(button("ScoreOK")); }), QString()) << name;
        EXPECT_EQ(panels().State(), psSaveGame) << name;
        EXPECT_EQ(shownPanelControls(), SavePanel) << name;
    }
    EXPECT_TRUE(ListSavedGames(saveFolder()).empty());
    EXPECT_TRUE(std::filesystem::is_empty(saveFolder() / "sub"));
}

// A board in the middle of a turn lacks the rolling ball or still holds the line being removed:
// the Save button waits for the turn's end, as it does on an empty board.
TEST_F(SaveLoadFlow, NoSavePanelInTheMiddleOfATurn) {
    panels();
    click(toolbar(4));
    EXPECT_EQ(shownPanelControls(), Names{});
    playAWhile();
    ASSERT_TRUE(startRoll());
    while (engine().TurnAnimating()) {
        click(toolbar(4));
        EXPECT_EQ(shownPanelControls(), Names{});
        EXPECT_TRUE(toolbarEnabled());
        for (Timer t : {Timer::Ruch, Timer::UsunLinie, Timer::PokazNowe, Timer::PokazNastepne})
            if (engine().TimerOn(t)) tick(t);
    }
    click(toolbar(4));
    EXPECT_EQ(panels().State(), psSaveGame);
    EXPECT_EQ(shownPanelControls(), SavePanel);
}

struct KeyRow {
    const char* name;
    PanelState state;
    Qt::Key key;
    PanelState after;
    bool closed;
};

class PanelKey : public SaveLoadFixture, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(PanelKey, ActsAsTheButton) {
    const KeyRow& r = GetParam();
    playAWhile();
    writeSaves(1);
    writeBytes("foreign.rlo", "x");
    click(toolbar(r.state == psLoadGame || r.state == psNotASaveFile ? 3 : 4));
    if (r.state == psNotASaveFile) doubleClick(rowOf("foreign"));
    if (r.state == psConfirmOverwrite) doubleClick(rowOf("game01"));
    saveName()->setText(r.state == psSaveGame ? "typed" : "game01");
    ASSERT_EQ(panels().State(), r.state);

    key(r.key == Qt::Key_Escape ? static_cast<QWidget*>(&form()) : saveName(), r.key);
    EXPECT_EQ(panels().State(), r.after);
    EXPECT_EQ(shownPanelControls().empty(), r.closed);
    EXPECT_EQ(SaveExists(saveFolder(), "typed"), r.key == Qt::Key_Return);
}

INSTANTIATE_TEST_SUITE_P(
    SaveLoad, PanelKey,
    ::testing::Values(KeyRow{"LoadEscape", psLoadGame, Qt::Key_Escape, psLoadGame, true},
                      KeyRow{"NoteEscape", psNotASaveFile, Qt::Key_Escape, psLoadGame, false},
                      KeyRow{"SaveEscape", psSaveGame, Qt::Key_Escape, psSaveGame, true},
                      KeyRow{"SaveEnter", psSaveGame, Qt::Key_Return, psSaveGame, true},
                      KeyRow{"QuestionEscape", psConfirmOverwrite, Qt::Key_Escape, psSaveGame,
                             false}),
    RowName);

TEST_F(SaveLoadFlow, EnterInTheNewScoreBoxEntersTheName) {
    playAWhile();
    endGame(1000000);
    ASSERT_EQ(panels().State(), psNewHighscore);
    auto* edit = control<QLineEdit>("NewScoreEdit");
    edit->setText("Ada");
    key(edit, Qt::Key_Enter);
    EXPECT_EQ(panels().State(), psHighscores);
    EXPECT_TRUE(labelLines("ScoreList").first().endsWith("Ada"));
}

}  // namespace
}  // namespace rondelo::testing
