// SPDX-License-Identifier: GPL-3.0-or-later
// Enter and Escape in every panel of the panel table, each checked against the button it must
// stand for: the same panel afterwards, the same game, the same files. Each side starts from a
// fresh window over a fresh folder, so a key that quietly did what the other button does (Escape
// deleting the score table) shows as a difference.
#include <QDir>
#include <QDirIterator>
#include <map>

#include "NamedRows.h"
#include "panels/PanelRows.h"
#include "save_load_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

// What a key or a button left behind.
struct Outcome {
    PanelState state;
    std::set<std::string> shown;
    SavedGameState game;
    bool toolbar;
    bool board;
    bool windowShown;
    std::map<QString, QByteArray> files;
};

// How to open a panel, and what Enter and Escape must each do there: click or double-click the
// named control, or nothing at all (null).
struct KeyTableRow {
    const char* name;
    PanelState state;
    std::function<void(class PanelKeys&)> open;
    const char* enter;
    const char* escape;
};

class PanelKeys : public SaveLoadFixture, public ::testing::WithParamInterface<KeyTableRow> {
public:
    // For the table's ways of opening a panel.
    using SaveLoadFixture::button;
    using SaveLoadFixture::click;
    using SaveLoadFixture::doubleClick;
    using SaveLoadFixture::endGame;
    using SaveLoadFixture::form;
    using SaveLoadFixture::game;
    using SaveLoadFixture::rowOf;
    using SaveLoadFixture::saveName;
    using SaveLoadFixture::toolbar;

    // A game under way, a score in the table and two saved games, in every folder.
    void SetUp() override {
        SaveLoadFixture::SetUp();
        Prepare();
    }

    void Prepare() {
        playAWhile();
        form().Files().InsertScore("Ada", 500);
        writeSaves(2);
        writeBytes("foreign.rlo", "x");
        activate();
    }

    // The same window again over an empty folder.
    void Restart() {
        form_.reset();
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        SaveLoadFixture::SetUp();
        Prepare();
    }

    // A click on a button, a double click on a row, or nothing.
    void Act(const char* target) {
        if (!target) return;
        if (auto* row = control<QLabel>(target)) {
            doubleClick(row);
        } else {
            click(button(target));
        }
    }

    std::map<QString, QByteArray> Files() {
        std::map<QString, QByteArray> files;
        for (QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly)) files[file.fileName()] = file.readAll();
        }
        return files;
    }

    Outcome Now() {
        return {panels().State(), shownPanelControls(), engine().Snapshot(),
                toolbarEnabled(), boardEnabled(),       form().isVisible(),
                Files()};
    }

    void ExpectSame(const Outcome& key, const Outcome& button, const std::string& what) {
        EXPECT_EQ(key.state, button.state) << what;
        EXPECT_EQ(key.shown, button.shown) << what;
        EXPECT_TRUE(key.game == button.game) << what;
        EXPECT_EQ(key.toolbar, button.toolbar) << what;
        EXPECT_EQ(key.board, button.board) << what;
        EXPECT_EQ(key.windowShown, button.windowShown) << what;
        EXPECT_TRUE(key.files == button.files) << what << ": the files differ";
    }

    // Opens the row's panel, then `act`; what came of it.
    Outcome After(const std::function<void()>& act) {
        GetParam().open(*this);
        EXPECT_EQ(panels().State(), GetParam().state) << "the panel did not open";
        act();
        return Now();
    }
};

TEST_P(PanelKeys, EnterAndEscapeDoWhatTheirButtonsDo) {
    const KeyTableRow& row = GetParam();
    for (const auto& answer :
         {std::pair{Qt::Key_Return, row.enter}, std::pair{Qt::Key_Escape, row.escape}}) {
        const Qt::Key key = answer.first;
        const char* target = answer.second;
        const std::string what = std::string(key == Qt::Key_Return ? "Enter" : "Escape") + " as " +
                                 (target ? target : "nothing");
        const Outcome byKey = After([&] { windowKey(key); });
        Restart();
        const Outcome byButton = After([&] { Act(target); });
        ExpectSame(byKey, byButton, what);
        Restart();
    }
}

void OpenWith(PanelKeys& t, int image) {
    PanelKeys::click(t.toolbar(image));
}

const KeyTableRow Table[] = {
    {"NewGameQuestion", psConfirmNewGame, [](PanelKeys& t) { OpenWith(t, 2); }, "okno2ok",
     "okno2anuluj"},
    {"Highscores", psHighscores, [](PanelKeys& t) { OpenWith(t, 5); }, "ScoreOK", "ScoreOK"},
    {"NewHighscore", psNewHighscore, [](PanelKeys& t) { t.endGame(1000000); }, "NewScoreOK",
     nullptr},
    {"Options", psOptions, [](PanelKeys& t) { OpenWith(t, 6); }, "ScoreOK", "ScoreDelete"},
    {"About", psAbout, [](PanelKeys& t) { OpenWith(t, 9); }, "infook", "infook"},
    {"HelpMissing", psHelpMissing, [](PanelKeys& t) { OpenWith(t, 10); }, "NewScoreOK",
     "NewScoreOK"},
    {"CloseQuestion", psConfirmClose, [](PanelKeys& t) { OpenWith(t, 12); }, "okno2ok",
     "okno2anuluj"},
    {"GameOver", psGameOver, [](PanelKeys& t) { t.endGame(0); }, "okno2ok", "okno2anuluj"},
    // Destroying questions: Enter is Cancel.
    {"DeleteScoresQuestion", psConfirmDeleteScores,
     [](PanelKeys& t) {
         OpenWith(t, 5);
         PanelKeys::click(t.button("ScoreDelete"));
     },
     "okno2anuluj", "okno2anuluj"},
    {"NotASaveFile", psNotASaveFile,
     [](PanelKeys& t) {
         OpenWith(t, 3);
         t.doubleClick(t.rowOf("foreign"));
     },
     "NewScoreOK", "NewScoreOK"},
    // Enter takes the row that holds the keyboard, the first at opening.
    {"Load", psLoadGame, [](PanelKeys& t) { OpenWith(t, 3); }, "OS1", "infook"},
    {"Save", psSaveGame,
     [](PanelKeys& t) {
         OpenWith(t, 4);
         t.saveName()->setText("typed");
     },
     "ScoreOK", "ScoreDelete"},
    {"OverwriteQuestion", psConfirmOverwrite,
     [](PanelKeys& t) {
         OpenWith(t, 4);
         t.doubleClick(t.rowOf("game01"));
     },
     "okno2anuluj", "okno2anuluj"},
    {"ColourQuestion", psConfirmColourChange,
     [](PanelKeys& t) {
         OpenWith(t, 6);
         PanelKeys::click(t.button(t.game().ColorCount == 9 ? "Ilek1" : "Ilek3"));
         PanelKeys::click(t.button("ScoreOK"));
     },
     "okno2ok", "okno2anuluj"},
    {"DeleteSaveQuestion", psConfirmDeleteSave,
     [](PanelKeys& t) {
         OpenWith(t, 3);
         PanelKeys::click(t.button("DeleteSave"));
     },
     "okno2anuluj", "okno2anuluj"},
    {"BadSaveName", psBadSaveName,
     [](PanelKeys& t) {
         OpenWith(t, 4);
         t.saveName()->setText("a:b");
         PanelKeys::click(t.button("ScoreOK"));
     },
     "NewScoreOK", "NewScoreOK"},
};

INSTANTIATE_TEST_SUITE_P(EveryRow, PanelKeys, ::testing::ValuesIn(Table), RowName);

// A panel added to the table without a row here would have keys nobody checked.
TEST(PanelKeyTable, CoversEveryPanelOfTheTable) {
    for (int code = 0; code <= UINT8_MAX; ++code) {
        const auto state = static_cast<PanelState>(code);
        const bool checked = std::ranges::any_of(
            Table, [state](const KeyTableRow& row) { return row.state == state; });
        EXPECT_EQ(checked, RowOf(state) != nullptr) << "panel code " << code;
    }
}

}  // namespace
}  // namespace rondelo::testing
