// SPDX-License-Identifier: GPL-3.0-or-later
// The game without the mouse: the board's keyboard cell, the toolbar's shortcuts, Enter and
// Escape on the panels, Tab through a panel's buttons, and the focus frame that shows only once
// a key is used.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include "NamedRows.h"
#include "WindowProbe.h"
#include "board/BoardView.h"
#include "controls/FocusFrame.h"
#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

class KeyboardPlay : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        activate();
    }
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        windowKey(code, modifiers);
    }

    BoardView& board() { return static_cast<BoardView&>(*form().Plansza()); }

    // Walks the keyboard cell to `cell` with the arrows.
    void goTo(QPoint cell) {
        while (board().KeyboardCell().x() < cell.x()) key(Qt::Key_Right);
        while (board().KeyboardCell().x() > cell.x()) key(Qt::Key_Left);
        while (board().KeyboardCell().y() < cell.y()) key(Qt::Key_Down);
        while (board().KeyboardCell().y() > cell.y()) key(Qt::Key_Up);
    }

    // A one-step move played with the mouse, to its end.
    void playOneStepWithTheMouse();

    // The colour on screen at a pixel of the board: the picture and anything painted over it.
    QColor shownOnBoard(QPoint at) { return board().grab().toImage().pixelColor(at); }
};

int BallCount(const TGra& game) {
    int count = 0;
    for (const auto& column : game.Board) {
        for (int32_t value : column) count += value > 0;
    }
    return count;
}

// A ball with a free cell beside it: a one-step move.
std::pair<QPoint, QPoint> OneStepMove(const TGra& game) {
    const QPoint sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            if (game.Board[x][y] == 0) continue;
            for (QPoint side : sides) {
                const QPoint to = QPoint(x, y) + side;
                if (to.x() < 0 || to.y() < 0 || to.x() >= BoardSize || to.y() >= BoardSize)
                    continue;
                if (game.Board[to.x()][to.y()] == 0) return {QPoint(x, y), to};
            }
        }
    }
    ADD_FAILURE() << "no ball can move";
    return {};
}

void KeyboardPlay::playOneStepWithTheMouse() {
    const auto [ball, target] = OneStepMove(game());
    pressCell(ball.x(), ball.y());
    pressCell(target.x(), target.y());
    settle();
}

TEST_F(KeyboardPlay, AWholeTurnIsPlayedFromTheKeyboard) {
    key(Qt::Key_N, Qt::ControlModifier);
    settle();
    ASSERT_EQ(BallCount(game()), 5);
    const auto [ball, target] = OneStepMove(game());
    const int colour = game().Board[ball.x()][ball.y()];

    goTo(ball);
    key(Qt::Key_Space);  // picks the ball
    goTo(target);
    key(Qt::Key_Return);  // sends it
    settle();

    EXPECT_EQ(game().Board[target.x()][target.y()], colour);
    EXPECT_EQ(BallCount(game()), 8);  // the moved ball stays, three new ones come
    EXPECT_TRUE(board().hasFocus());
}

TEST_F(KeyboardPlay, StrayKeysAtStartPressNothing) {
    for (Qt::Key code : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down}) key(code);
    EXPECT_FALSE(engine().TimerOn(Timer::PokazNowe));
    EXPECT_FALSE(panels().Frames().FrameVisible());
    EXPECT_FALSE(form().Plansza()->isEnabled());
}

TEST_F(KeyboardPlay, TheFrameShowsOnlyOnceAKeyIsUsedAndNeverEntersThePicture) {
    startNewGame();
    board().setFocus();
    const QPoint centreBevel(4 * CellPixels, 4 * CellPixels + 20);  // the middle cell's left bevel
    EXPECT_NE(shownOnBoard(centreBevel), FocusFrameColour) << "drawn before any key";
    EXPECT_TRUE(board().FocusFrame().isNull());

    key(Qt::Key_Right);
    const QPoint rightBevel = centreBevel + QPoint(CellPixels, 0);
    EXPECT_EQ(shownOnBoard(rightBevel), FocusFrameColour);
    EXPECT_NE(shownOnBoard(centreBevel), FocusFrameColour);
    EXPECT_NE(BoardPictureOf(form()).pixelColor(rightBevel), FocusFrameColour);
    // The ball's square inside the frame is untouched.
    const QPoint inside = rightBevel + QPoint(FocusFrameWidth, 0);
    EXPECT_EQ(shownOnBoard(inside), BoardPictureOf(form()).pixelColor(inside));

    // The mouse hides it again; the keyboard goes on from the pressed cell.
    pressCell(1, 1);
    EXPECT_TRUE(board().FocusFrame().isNull());
    key(Qt::Key_Down);
    EXPECT_EQ(board().FocusFrame(), QRect(CellPixels, 2 * CellPixels, CellPixels, CellPixels));
}

// Pushed past an edge, the keyboard cell stays on the edge's cells, and its frame on the board:
// left and up end in the top-left corner, right and down in the bottom-right one.
TEST_F(KeyboardPlay, TheKeyboardCellStopsAtEveryEdge) {
    startNewGame();
    board().setFocus();
    const QRect cells(0, 0, 9, 9);
    for (const auto& [first, second, corner] :
         {std::tuple{Qt::Key_Left, Qt::Key_Up, QPoint(0, 0)},
          std::tuple{Qt::Key_Right, Qt::Key_Down, QPoint(8, 8)}}) {
        for (Qt::Key code : {first, second}) {
            for (int i = 0; i < 12; ++i) {
                key(code);
                ASSERT_TRUE(cells.contains(board().KeyboardCell())) << i;
            }
        }
        EXPECT_EQ(board().KeyboardCell(), corner);
        EXPECT_EQ(board().FocusFrame(),
                  QRect(corner.x() * CellPixels, corner.y() * CellPixels, CellPixels, CellPixels));
    }
}

TEST_F(KeyboardPlay, ButtonsShowTheirFrameOnlyFromTheKeyboard) {
    toolbar(2)->setFocus();
    const QPoint edge(0, 24);
    EXPECT_NE(toolbar(2)->grab().toImage().pixelColor(edge), FocusFrameColour);
    key(Qt::Key_Tab);
    EXPECT_TRUE(toolbar(3)->hasFocus());
    EXPECT_EQ(toolbar(3)->grab().toImage().pixelColor(edge), FocusFrameColour);
    EXPECT_NE(toolbar(2)->grab().toImage().pixelColor(edge), FocusFrameColour);
}

struct Shortcut {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    PanelState opens;
    const char* frame;
    Qt::Key closes;
};

class ToolbarShortcut : public KeyboardPlay, public ::testing::WithParamInterface<Shortcut> {};

TEST_P(ToolbarShortcut, ActsAsItsButtonOnlyWhileTheButtonIsEnabled) {
    const Shortcut s = GetParam();
    startNewGame();
    const TBoard before = game().Board;

    click(toolbar(9));  // About: the toolbar is disabled under it
    key(s.key, s.modifiers);
    EXPECT_EQ(panels().State(), psAbout);
    key(Qt::Key_Escape);
    EXPECT_FALSE(panels().Frames().FrameVisible());

    key(s.key, s.modifiers);
    EXPECT_EQ(panels().State(), s.opens);
    EXPECT_FALSE(control(s.frame)->isHidden());
    EXPECT_FALSE(toolbarEnabled());
    key(s.closes);
    EXPECT_FALSE(panels().Frames().FrameVisible());
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_TRUE(boardEnabled());
    EXPECT_EQ(game().Board, before);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ToolbarShortcut,
    ::testing::Values(
        Shortcut{"CtrlN", Qt::Key_N, Qt::ControlModifier, psConfirmNewGame, "okno2",
                 Qt::Key_Escape},
        Shortcut{"CtrlO", Qt::Key_O, Qt::ControlModifier, psLoadGame, "Okno1", Qt::Key_Escape},
        Shortcut{"CtrlS", Qt::Key_S, Qt::ControlModifier, psSaveGame, "Okno1", Qt::Key_Escape},
        Shortcut{"CtrlH", Qt::Key_H, Qt::ControlModifier, psHighscores, "Okno1", Qt::Key_Escape},
        Shortcut{"CtrlP", Qt::Key_P, Qt::ControlModifier, psOptions, "Okno1", Qt::Key_Escape},
        Shortcut{"CtrlComma", Qt::Key_Comma, Qt::ControlModifier, psOptions, "Okno1",
                 Qt::Key_Escape},
        Shortcut{"ShiftF1", Qt::Key_F1, Qt::ShiftModifier, psAbout, "Okno1", Qt::Key_Escape},
        Shortcut{"F1", Qt::Key_F1, Qt::NoModifier, psHelpMissing, "okno2", Qt::Key_Return},
        Shortcut{"CtrlQ", Qt::Key_Q, Qt::ControlModifier, psConfirmClose, "okno2", Qt::Key_Escape}),
    RowName);

TEST_F(KeyboardPlay, UndoShortcutTakesBackTheLastMove) {
    startNewGame();
    const TBoard start = game().Board;
    playOneStepWithTheMouse();
    ASSERT_NE(game().Board, start);
    key(Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(game().Board, start);
}

TEST_F(KeyboardPlay, EnterConfirmsAQuestionAndEscapeCancelsIt) {
    startNewGame();
    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(panels().State(), psConfirmNewGame);
    key(Qt::Key_Escape);
    EXPECT_EQ(BallCount(game()), 5);
    EXPECT_EQ(shownPanelControls(), Names{});

    key(Qt::Key_N, Qt::ControlModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_EQ(BallCount(game()), 0);  // the new game has begun; its balls are on their way
    EXPECT_TRUE(engine().TimerOn(Timer::PokazNowe));
}

TEST_F(KeyboardPlay, EnterInTheNameBoxEntersTheNameOnce) {
    startNewGame();
    endGame(95);
    ASSERT_EQ(panels().State(), psNewHighscore);
    auto* edit = control<QLineEdit>("NewScoreEdit");
    // As a panel that answers Enter in its own edit box would: one Enter is still one entry.
    QObject::connect(edit, &QLineEdit::returnPressed, button("NewScoreOK"), &ImageButton::click);
    QTest::keyClicks(edit, "Kb");
    key(Qt::Key_Escape);  // the name entry has no Cancel
    EXPECT_EQ(panels().State(), psNewHighscore);

    key(Qt::Key_Return);
    EXPECT_EQ(panels().State(), psHighscores);
    int rows = 0;
    for (const HighScoreRow& row : form().Files().Scores().Rows) rows += row.Name == "Kb";
    EXPECT_EQ(rows, 1);
    key(Qt::Key_Escape);  // closes the list; the game-over question follows
    EXPECT_EQ(panels().State(), psGameOver);
}

TEST_F(KeyboardPlay, TabReachesThePanelButtonsAndSpacePressesThem) {
    startNewGame();
    key(Qt::Key_N, Qt::ControlModifier);
    std::set<QWidget*> reached;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible() && focus->isEnabled()) << focus->objectName().toStdString();
        reached.insert(focus);
    }
    ASSERT_EQ(reached, (std::set<QWidget*>{button("okno2ok"), button("okno2anuluj")}));

    if (!button("okno2anuluj")->hasFocus()) key(Qt::Key_Tab);
    ASSERT_TRUE(button("okno2anuluj")->hasFocus());
    key(Qt::Key_Space);
    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_EQ(BallCount(game()), 5);  // cancelled
}

TEST_F(KeyboardPlay, AGameIsSavedAndLoadedBackFromTheKeyboard) {
    startNewGame();
    const TBoard saved = game().Board;
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(panels().State(), psSaveGame);
    auto* saveName = control<QLineEdit>("SaveName");
    ASSERT_TRUE(saveName->hasFocus());
    QTest::keyClicks(saveName, "kb");
    key(Qt::Key_Return);
    EXPECT_FALSE(panels().Frames().FrameVisible());

    playOneStepWithTheMouse();
    ASSERT_NE(game().Board, saved);

    key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(panels().State(), psLoadGame);
    for (int i = 0; i < 20 && !control("OS1")->hasFocus(); ++i) key(Qt::Key_Tab);
    ASSERT_TRUE(control("OS1")->hasFocus());
    EXPECT_EQ(control<QLabel>("OS1")->text(), "kb");
    key(Qt::Key_Return);
    EXPECT_FALSE(panels().Frames().FrameVisible());
    EXPECT_EQ(game().Board, saved);

    // Cancelled from its focused button, the panel leaves the keyboard on a hidden row; Enter on
    // the close question still reaches the window.
    key(Qt::Key_O, Qt::ControlModifier);
    for (int i = 0; i < 20 && !button("infook")->hasFocus(); ++i) key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_FALSE(panels().Frames().FrameVisible());
    key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(panels().State(), psConfirmClose);
    key(Qt::Key_Return);
    EXPECT_FALSE(form().isVisible());  // closed
}

// The tooltip names the button's key; assistive tools hear the hint as the name and the key as
// the shortcut.
TEST_F(KeyboardPlay, ToolbarButtonsAreNamedByTheirHintsAndTooltipsNameTheirKeys) {
    const struct {
        int image;
        const char* name;
        const char* key;  // "": none
    } cases[] = {{2, "New Game", "Ctrl+N"},
                 {3, "Load Game", "Ctrl+O"},
                 {4, "Save Game", "Ctrl+S"},
                 {5, "High Scores", "Ctrl+H"},
                 {6, "Game Options", "Ctrl+P"},
                 {7, "Hide Game", ""},
                 {8, "Undo", "Ctrl+Z"},
                 {9, "About the Game", "Shift+F1"},
                 {10, "Help", "F1"},
                 {11, "Minimize", ""},
                 {12, "Close", "Ctrl+Q"}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(toolbar(c.image)->accessibleName(), name);
        EXPECT_EQ(toolbar(c.image)->toolTip(), key.isEmpty() ? name : name + " (" + key + ")");
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(toolbar(c.image));
        EXPECT_EQ(button->text(QAccessible::Name), name);
        EXPECT_EQ(button->text(QAccessible::Accelerator), key) << c.name;
    }
}

}  // namespace
}  // namespace rondelo::testing
