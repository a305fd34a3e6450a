// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game lists: scrolling, picking a name, the row highlight, and a game that goes to a
// file and comes back.
#include <QDateTime>
#include <QFile>
#include <QWheelEvent>
#include <chrono>

#include "BoardCells.h"
#include "NamedRows.h"
#include "PixelChecks.h"
#include "WindowProbe.h"
#include "controls/FocusFrame.h"
#include "save_load_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

constexpr int BallInset = 2;  // a ball's sprite inside its cell

class SaveLoadList : public SaveLoadFixture {
protected:
    const QImage& arrow(ArrowDirection direction, ArrowState state) {
        return sprites().Arrow(direction, state);
    }
    bool arrowShows(const char* name, ArrowState state) {
        const auto direction =
            std::string(name) == "OSUp" ? ArrowDirection::Up : ArrowDirection::Down;
        return button(name)->picture() == arrow(direction, state);
    }
};

struct ScrollCase {
    int names;
    bool load;
};

void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << c.names << (c.load ? " names, load" : " names, save");
}

class SaveLoadScroll : public SaveLoadList, public ::testing::WithParamInterface<ScrollCase> {};

// Each press moves the list by one name; an arrow with nothing more to show is greyed and does
// nothing.
TEST_P(SaveLoadScroll, ArrowsMoveByOneNameAndStopAtTheEnds) {
    const auto [count, load] = GetParam();
    playAWhile();
    writeSaves(count);
    const int rows = load ? 9 : 8;
    click(toolbar(load ? 3 : 4));
    QStringList all;
    for (const std::string& name : ListSavedGames(saveFolder()))
        all << QString::fromStdString(name);
    all.sort();  // game01, game02, ...: in the list's order too
    ASSERT_EQ(all.size(), count);
    const auto expectFrom = [&](int first) {
        QStringList shown = all.mid(first - 1, rows);
        while (shown.size() < rows) shown << QString();
        EXPECT_EQ(rowTexts(rows), shown) << "from name " << first;
    };
    EXPECT_EQ(row(9)->isHidden(), !load);
    EXPECT_EQ(button("OSDown")->y(), row(rows)->y());
    expectFrom(1);
    EXPECT_TRUE(arrowShows("OSUp", ArrowState::Grey));
    EXPECT_TRUE(arrowShows("OSDown", count > rows ? ArrowState::Normal : ArrowState::Grey));

    const int last = std::max(1, count - rows + 1);
    for (int first = 2; first <= last; ++first) {
        QTest::mousePress(button("OSDown"), Qt::LeftButton);
        EXPECT_TRUE(arrowShows("OSDown", ArrowState::Pressed));
        QTest::mouseRelease(button("OSDown"), Qt::LeftButton);
        expectFrom(first);
        EXPECT_TRUE(arrowShows("OSUp", ArrowState::Normal));
    }
    click(button("OSDown"));  // at the end
    expectFrom(last);
    EXPECT_TRUE(arrowShows("OSDown", ArrowState::Grey));
    for (int first = last - 1; first >= 1; --first) {
        click(button("OSUp"));
        expectFrom(first);
        EXPECT_TRUE(arrowShows("OSDown", ArrowState::Normal));
    }
    click(button("OSUp"));  // at the top
    expectFrom(1);
    EXPECT_TRUE(arrowShows("OSUp", ArrowState::Grey));
}

INSTANTIATE_TEST_SUITE_P(SavedGames, SaveLoadScroll,
                         ::testing::Values(ScrollCase{8, true}, ScrollCase{9, true},
                                           ScrollCase{10, true}, ScrollCase{20, true},
                                           ScrollCase{8, false}, ScrollCase{9, false},
                                           ScrollCase{10, false}, ScrollCase{20, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.names) +
                                    (info.param.load ? "Load" : "Save");
                         });

// A click copies a row's name only in the save panel; the name box keeps it between openings.
TEST_F(SaveLoadList, ClickPicksANameAndTheBoxKeepsIt) {
    playAWhile();
    writeSaves(2);
    click(toolbar(3));
    click(row(1));
    EXPECT_EQ(panels().State(), psLoadGame);
    EXPECT_EQ(saveName()->text(), QString());
    click(button("infook"));

    click(toolbar(4));
    click(row(2));
    EXPECT_EQ(saveName()->text(), row(2)->text());
    EXPECT_EQ(form().focusWidget(), saveName());
    click(row(5));  // no name there
    EXPECT_EQ(saveName()->text(), row(2)->text());
    click(button("ScoreDelete"));
    click(toolbar(4));
    EXPECT_EQ(saveName()->text(), row(2)->text());
}

// A name wider than its row ends in an ellipsis inside the row, and markup shows as typed; the
// whole name is still the one picked, saved over and loaded.
TEST_F(SaveLoadList, LongAndMarkedUpNamesShowCutOrPlainAndPickWhole) {
    playAWhile();
    const std::string longName(60, 'W');
    SavedGameState saved = engine().Snapshot();
    saved.Score = 4321;
    writeSave(longName, saved);
    writeSave("<b>bold<br>", saved);
    click(toolbar(4));
    QLabel* cut = nullptr;
    for (int k = 1; k <= 2; ++k) {
        if (row(k)->text().startsWith('W')) cut = row(k);
    }
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->text().endsWith(QChar(0x2026))) << cut->text().toStdString();
    EXPECT_LE(cut->fontMetrics().horizontalAdvance(cut->text()), cut->width());
    ASSERT_NE(rowOf("<b>bold<br>"), nullptr);
    EXPECT_EQ(rowOf("<b>bold<br>")->textFormat(), Qt::PlainText);

    click(cut);
    EXPECT_EQ(saveName()->text().toStdString(), longName);
    click(button("ScoreDelete"));
    click(toolbar(3));
    doubleClick(cut);
    EXPECT_EQ(engine().Snapshot(), saved);
}

TEST_F(SaveLoadList, RowsLightUpOnlyWithANameAndNoSmallFrame) {
    playAWhile();
    writeSaves(1);
    writeBytes("foreign.rlo", "x");
    click(toolbar(3));
    QLabel* named = rowOf("game01");
    ASSERT_NE(named, nullptr);
    const QColor silver = named->palette().color(QPalette::Window);
    hover(named, true);
    EXPECT_EQ(named->palette().color(QPalette::Window), QColor(163, 209, 166));
    EXPECT_EQ(named->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(named->font().italic());
    hover(named, false);
    EXPECT_EQ(named->palette().color(QPalette::Window), silver);
    EXPECT_FALSE(named->font().italic());
    hover(row(9), true);
    EXPECT_EQ(row(9)->palette().color(QPalette::Window), silver);

    doubleClick(rowOf("foreign"));
    ASSERT_EQ(panels().State(), psNotASaveFile);
    hover(named, true);
    EXPECT_EQ(named->palette().color(QPalette::Window), silver);
}

// Natural order without regard to case, in both panels, whatever order the folder lists them in.
TEST_F(SaveLoadList, NamesComeInNaturalOrderWithoutRegardToCase) {
    playAWhile();
    for (const char* name : {"b10", "game 10", "B2", "c", "a1", "game 2"})
        writeSave(name, engine().Snapshot());
    const QStringList expected{"a1", "B2", "b10", "c", "game 2", "game 10"};
    click(toolbar(3));
    EXPECT_EQ(rowTexts(6), expected);
    click(button("infook"));
    click(toolbar(4));
    EXPECT_EQ(rowTexts(6), expected);
}

// A notch of the wheel over the rows or the arrows moves the list by a name, as an arrow does,
// and stops at either end; a question over the list keeps it still.
TEST_F(SaveLoadList, TheWheelScrollsTheList) {
    writeSaves(20);
    click(toolbar(3));
    const auto turn = [&](QWidget* over, int notches) {
        const QPointF at = over->rect().center();
        QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &wheel);
    };
    const auto first = [&] { return row(1)->text(); };
    turn(row(5), -1);
    EXPECT_EQ(first(), "game02");
    EXPECT_TRUE(arrowShows("OSUp", ArrowState::Normal));
    turn(button("OSDown"), -2);
    EXPECT_EQ(first(), "game04");
    turn(row(9), -100);
    EXPECT_EQ(first(), "game12");
    EXPECT_TRUE(arrowShows("OSDown", ArrowState::Grey));
    turn(row(1), 1);
    EXPECT_EQ(first(), "game11");
    turn(row(1), 100);
    EXPECT_EQ(first(), "game01");
    EXPECT_TRUE(arrowShows("OSUp", ArrowState::Grey));

    click(button("DeleteSave"));
    ASSERT_EQ(panels().State(), psConfirmDeleteSave);
    turn(row(1), -1);
    EXPECT_EQ(first(), "game01");
}

struct MoveKey {
    const char* name;
    Qt::Key key;
    int fromName;    // the name (from 1) that has the keyboard first
    int toName;      // the name that has it afterwards
    int firstShown;  // the name in the first row afterwards
};

class SaveLoadKeys : public SaveLoadList, public ::testing::WithParamInterface<MoveKey> {};

// The arrow keys, the page keys, Home and End move the keyboard through the names, scrolling
// the list as little as shows the name; the row with the keyboard shows it.
TEST_P(SaveLoadKeys, MoveTheKeyboardThroughTheNames) {
    const MoveKey& k = GetParam();
    writeSaves(20);
    click(toolbar(3));
    for (int name = 1; name < k.fromName; ++name)
        QTest::keyClick(form().focusWidget(), Qt::Key_Down);
    ASSERT_EQ(form().focusWidget(), row(std::min(k.fromName, 9)));
    QTest::keyClick(form().focusWidget(), k.key);
    EXPECT_EQ(row(1)->text(), QString::asprintf("game%02d", k.firstShown));
    auto* focused = qobject_cast<QLabel*>(form().focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(), QString::asprintf("game%02d", k.toName));
}

INSTANTIATE_TEST_SUITE_P(SavedGames, SaveLoadKeys,
                         ::testing::Values(MoveKey{"DownInside", Qt::Key_Down, 1, 2, 1},
                                           MoveKey{"DownPastTheLastRow", Qt::Key_Down, 9, 10, 2},
                                           MoveKey{"UpAtTheTop", Qt::Key_Up, 1, 1, 1},
                                           MoveKey{"UpPastTheFirstRow", Qt::Key_Up, 12, 11, 4},
                                           MoveKey{"PageDown", Qt::Key_PageDown, 1, 10, 2},
                                           MoveKey{"PageDownAtTheEnd", Qt::Key_PageDown, 15, 20,
                                                   12},
                                           MoveKey{"PageUp", Qt::Key_PageUp, 15, 6, 6},
                                           MoveKey{"End", Qt::Key_End, 1, 20, 12},
                                           MoveKey{"Home", Qt::Key_Home, 15, 1, 1}),
                         RowName);

// The row with the keyboard is framed, the row under the pointer lit: Enter's row always shows,
// apart from the pointer's.
TEST_F(SaveLoadList, TheFocusedRowIsFramedAndTheRowUnderThePointerLit) {
    activate();
    writeSaves(3);
    click(toolbar(3));
    ASSERT_TRUE(row(1)->hasFocus());
    hover(row(2), true);
    const auto look = [](QLabel* label) {
        const QImage image = label->grab().toImage();
        return std::pair{image.pixelColor(0, image.height() / 2),
                         image.pixelColor(image.width() / 2, image.height() / 2 - 6)};
    };
    const auto [focusedEdge, focusedInside] = look(row(1));
    const auto [litEdge, litInside] = look(row(2));
    const auto [plainEdge, plainInside] = look(row(3));
    EXPECT_EQ(focusedEdge, FocusFrameColour);
    EXPECT_EQ(focusedInside, QColor(Qt::lightGray));
    EXPECT_FALSE(row(1)->font().italic());
    EXPECT_EQ(litEdge, QColor(163, 209, 166));
    EXPECT_TRUE(row(2)->font().italic());
    EXPECT_EQ(plainEdge, QColor(Qt::lightGray));
    EXPECT_EQ(plainInside, QColor(Qt::lightGray));
}

// The tooltip of a row tells the whole name, when the game was saved and its score; a file that
// is no saved game, only its name. The row that takes the keyboard shows its tip at once.
TEST_F(SaveLoadList, ARowTellsItsWholeNameWhenItWasSavedAndItsScore) {
    playAWhile();
    const std::string longName = "Start" + std::string(60, 'W');
    SavedGameState saved = engine().Snapshot();
    saved.Score = 4321;
    writeSave(longName, saved);
    writeSave("second", saved);
    const QDateTime savedAt(QDate(2021, 3, 4), QTime(5, 6));
    std::filesystem::last_write_time(saveFolder() / (longName + ".rlo"),
                                     std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                         std::chrono::seconds(savedAt.toSecsSinceEpoch()))));
    writeBytes("foreign.rlo", "x");
    click(toolbar(3));
    ASSERT_EQ(rowTexts(2).last(), "second");
    EXPECT_EQ(row(3)->toolTip(),
              QString::fromStdString(longName) + "\nSaved: 2021-03-04 05:06\nScore: 4321");
    EXPECT_EQ(row(1)->toolTip(), "foreign");

    activate();
    QTest::keyClick(row(1), Qt::Key_Down);
    const TGraphicHintWindow& hint = HintWindowOf(form());
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.Caption(), row(2)->toolTip());
    QTest::keyClick(row(2), Qt::Key_Down);
    EXPECT_EQ(hint.Caption(), row(3)->toolTip());
}

struct RoundTrip {
    const char* name;
    bool showNext;
    bool afterGameOver;
};

class SaveLoadRoundTrip : public SaveLoadList, public ::testing::WithParamInterface<RoundTrip> {};

// Saved through the panel into the real file, then loaded over another game.
TEST_P(SaveLoadRoundTrip, LoadedGameReplacesTheRunningOne) {
    const RoundTrip& r = GetParam();
    playAWhile();
    loadPosition([&](SavedGameState& position) {
        position.Score = 4321;
        position.ShowNext = r.showNext;
        position.ColorCount = 7;
    });
    const SavedGameState saved = engine().Snapshot();
    click(toolbar(4));
    saveName()->setText(" my game ");
    click(button("ScoreOK"));
    ASSERT_TRUE(std::filesystem::exists(saveFolder() / " my game .rlo"));
    const bool settingsBefore =
        std::filesystem::exists(form().Files().Folders().config / "settings.ini");

    click(toolbar(2));  // another game, with undo at hand after one move
    click(button("okno2ok"));
    settle();
    ASSERT_TRUE(startRoll());
    settle();
    ASSERT_TRUE(engine().UndoAvailable());
    applyOptions([&](GameOptions& options) {
        options.ColorCount = 5;
        options.ShowNext = !r.showNext;
    });
    if (r.afterGameOver) {
        endGame(0);
        click(button("okno2anuluj"));
        ASSERT_TRUE(game().GameOver);
    }
    click(toolbar(3));
    doubleClick(rowOf(" my game "));

    EXPECT_EQ(engine().Snapshot(), saved);
    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_EQ(form().Label(4)->text(), "4321");
    EXPECT_FALSE(game().GameOver);
    EXPECT_FALSE(engine().UndoAvailable());
    EXPECT_TRUE(boardEnabled());
    EXPECT_TRUE(toolbarEnabled());
    for (int t = 0; t < TimerCount; ++t) EXPECT_FALSE(engine().TimerOn(Timer(t))) << t;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (saved.Board[x][y] > 0) {
                EXPECT_TRUE(
                    Shows(BoardPictureOf(form()),
                          QPoint(x * CellPixels, y * CellPixels) + QPoint(BallInset, BallInset),
                          sprites().Ball(saved.Board[x][y], RestFrame)))
                    << x << "," << y;
            }
        }
    }
    for (int i = 1; i <= 3; ++i) {
        const QPoint slot((i - 1) * CellPixels, 0);
        const bool ball = Shows(PreviewPictureOf(form()), slot + QPoint(BallInset, BallInset),
                                sprites().Ball(saved.Next[i], RestFrame));
        EXPECT_EQ(ball, r.showNext) << "Next[" << i << "] leftmost";
        if (!r.showNext) {
            EXPECT_TRUE(Shows(PreviewPictureOf(form()), slot, sprites().NoNext()));
        }
    }
    EXPECT_EQ(std::filesystem::exists(form().Files().Folders().config / "settings.ini"),
              settingsBefore);
}

INSTANTIATE_TEST_SUITE_P(SavedGames, SaveLoadRoundTrip,
                         ::testing::Values(RoundTrip{"PreviewOn", true, false},
                                           RoundTrip{"PreviewOff", false, false},
                                           RoundTrip{"AfterGameOver", true, true}),
                         RowName);

}  // namespace
}  // namespace rondelo::testing
