// SPDX-License-Identifier: GPL-3.0-or-later
// The game as assistive tools read and drive it, through the interfaces Qt hands them: roles,
// names, states and actions of every kind of control, the panels as dialogs, the board's cells,
// and the events that tell a screen reader what changed.
#include <QAccessible>
#include <QLineEdit>

#include "NamedRows.h"
#include "WindowFixture.h"
#include "access/AccessibleWindow.h"
#include "access/Announcer.h"
#include "access/SpokenTexts.h"
#include "board/BoardView.h"
#include "save_load_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

// Every interface the tests use comes through this lookup, and the tests compare the returned
// pointers directly, as in child->parent() == window() or board()->focusChild() == focused.
QAccessibleInterface* Iface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// An interface without an action interface yields an empty list; the score label test expects
// exactly that. The interface itself must not be null.
QStringList Actions(QAccessibleInterface* iface) {
    return iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
}

// ASSERT_TRUE in a void helper returns only from Act, not from the calling test, so a missing
// action fails the test but the caller carries on with its next line.
void Act(QAccessibleInterface* iface, const QString& action) {
    ASSERT_TRUE(Actions(iface).contains(action)) << Name(iface).toStdString();
    iface->actionInterface()->doAction(action);
}

// Builds on WindowFixture's window, engine and clicks, adding lookups of accessible interfaces and
// ways to run a turn to its end.
class AccessibilityTest : public WindowFixture {
protected:
    // Only asking for the window's interface is enough to bring it into being; later tests call
    // window() alone for that, before anything is told.
    QAccessibleInterface* window() { return Iface(&form()); }
    // What the notification last told, once the game has come to rest.
    QString told() {
        // Queued events are handled first, so a message posted at the end of a turn is there
        // before it is read.
        QCoreApplication::processEvents();
        // The window's interface is taken to be an AccessibleWindow, whose notification child
        // holds the latest message as its text.
        return dynamic_cast<AccessibleWindow*>(window())->Notification().Message();
    }
    QAccessibleInterface* named(const char* objectName) { return Iface(control(objectName)); }
    QAccessibleInterface* board() { return Iface(form().Plansza()); }
    // cellAt takes row first, so the arguments swap: cell(2, 4) asks cellAt(4, 2), the cell named
    // "C5".
    QAccessibleInterface* cell(int column, int row) {
        return board()->tableInterface()->cellAt(row, column);
    }
    // The cells of the board, as a reader goes through them.
    QStringList cellNames() {
        QStringList names;
        // Child indices run y * BoardSize + x, as the cell test checks, so the list goes row by
        // row: index 0 is A1, index 80 is I9.
        for (int i = 0; i < board()->childCount(); ++i) names << Name(board()->child(i));
        return names;
    }
    // Runs the turn's animation to its end, letting the window see each step as it would.
    void play() {
        // The timers are drained one after another in this order; one that is not running is
        // skipped. Each tick is followed by processEvents so the window reacts to every step, as
        // it would in real time.
        for (Timer t : {Timer::Ruch, Timer::PokazNowe, Timer::UsunLinie, Timer::PokazNastepne}) {
            while (engine().TimerOn(t)) {
                engine().Tick(t);
                QCoreApplication::processEvents();
            }
        }
    }
    QPoint firstBall() {
        // Scans row by row, left to right within a row, over Board[x][y]; the first nonzero cell
        // wins.
        for (int y = 0; y < BoardSize; ++y)
            for (int x = 0; x < BoardSize; ++x)
                if (game().Board[x][y] != 0) return {x, y};
        // {-1, -1} marks an empty board.
        return {-1, -1};
    }
    QPoint freeNeighbour(QPoint ball) {
        // Tries right, left, down, then up; for a ball at (8, 0) the step right leaves the board,
        // so (7, 0) is checked next.
        for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint at = ball + step;
            if (at.x() >= 0 && at.x() < BoardSize && at.y() >= 0 && at.y() < BoardSize &&
                game().Board[at.x()][at.y()] == 0)
                return at;
        }
        // {-1, -1} when the ball is walled in or at a corner with both neighbours taken; callers
        // assert on x >= 0 before using it.
        return {-1, -1};
    }
};

// A fresh window: each child must name the window as its parent and give back its own index, so a
// reader can walk the tree both ways.
TEST_F(AccessibilityTest, TheWindowIsAFrameHoldingTheToolbarBoardScoreAndPreview) {
    EXPECT_EQ(window()->role(), QAccessible::Window);
    EXPECT_EQ(Name(window()), "Rondelo 2.0");
    QMap<QAccessible::Role, QStringList> byRole;
    for (int i = 0; i < window()->childCount(); ++i) {
        QAccessibleInterface* child = window()->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->parent(), window());
        EXPECT_EQ(window()->indexOfChild(child), i);
        byRole[child->role()] << Name(child);
    }
    // Eleven buttons, one for each toolbar image from Image2 to Image12, in the order a reader
    // meets them.
    EXPECT_EQ(byRole[QAccessible::PushButton],
              QStringList({"New Game", "Load Game", "Save Game", "High Scores", "Game Options",
                           "Hide Game", "Undo", "About the Game", "Help", "Minimize", "Close"}));
    EXPECT_EQ(byRole[QAccessible::Canvas], QStringList{"Board"});
    EXPECT_EQ(byRole[QAccessible::List], QStringList{"Next Colors"});
    // Contains, not equals: there may be other static texts besides the score, which is 0 before
    // any game.
    EXPECT_TRUE(byRole[QAccessible::StaticText].contains("Score: 0"));
    EXPECT_EQ(byRole[QAccessible::Notification].size(), 1);
    // The background picture must not appear as a child of any kind.
    EXPECT_FALSE(byRole.contains(QAccessible::Graphic)) << "the background is no control";
}

// Each toolbar button's Press is its left click: the same handler, pause and panel.
TEST_F(AccessibilityTest, ToolbarButtonsArePushButtonsPressedLikeAClick) {
    // Each toolbar image paired with the panel its press should open.
    struct Case {
        int image;
        PanelState opens;
    } cases[] = {{5, psHighscores}, {6, psOptions}, {9, psAbout}, {12, psConfirmClose}};
    for (const Case& c : cases) {
        QAccessibleInterface* button = Iface(toolbar(c.image));
        EXPECT_EQ(button->role(), QAccessible::PushButton);
        EXPECT_EQ(Name(button), toolbar(c.image)->accessibleName());
        EXPECT_TRUE(toolbar(c.image)->toolTip().startsWith(Name(button)));
        // An empty description keeps the tooltip from being read after the name, which it already
        // starts with.
        EXPECT_EQ(button->text(QAccessible::Description), "") << "the hint is said once";
        EXPECT_FALSE(button->state().disabled);
        Act(button, QAccessibleActionInterface::pressAction());
        EXPECT_EQ(panels().State(), c.opens) << c.image;
        EXPECT_TRUE(panels().Frames().FrameVisible());
        // The pressed button is itself disabled while the panel is open.
        EXPECT_TRUE(button->state().disabled) << "the pause disables the toolbar";
        // A disabled button does nothing, as it ignores the mouse.
        Act(Iface(toolbar(2)), QAccessibleActionInterface::pressAction());
        EXPECT_EQ(panels().State(), c.opens);
        // Escape closes each panel; the ASSERT stops the loop rather than running the next case
        // over a panel that is still open.
        QTest::keyClick(&form(), Qt::Key_Escape);
        ASSERT_FALSE(panels().Frames().FrameVisible()) << c.image;
    }
}

TEST_F(AccessibilityTest, AQuestionIsAnAlertNamedByItsCaptionWithItsTextAndButtons) {
    startNewGame();
    // With a game under way, New Game asks first instead of starting over.
    Act(Iface(toolbar(2)), QAccessibleActionInterface::pressAction());
    ASSERT_EQ(panels().State(), psConfirmNewGame);
    QAccessibleInterface* alert = named("okno2");
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(Name(alert), "Confirmation");
    EXPECT_EQ(alert->text(QAccessible::Description), "Do you want to quit the current game?");
    EXPECT_EQ(alert->parent(), window());
    QAccessibleInterface* ok = named("okno2ok");
    QAccessibleInterface* cancel = named("okno2anuluj");
    EXPECT_EQ(Name(ok), "OK");
    EXPECT_EQ(Name(cancel), "Cancel");
    for (QAccessibleInterface* button : {ok, cancel}) {
        EXPECT_EQ(button->parent(), alert);
        EXPECT_GE(alert->indexOfChild(button), 0);
        EXPECT_EQ(alert->child(alert->indexOfChild(button)), button);
    }
    // The board is copied so that Cancel can be shown to leave the game untouched.
    const TBoard before = game().Board;
    Act(cancel, QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(panels().Frames().FrameVisible());
    EXPECT_EQ(game().Board, before);
    // The alert's interface still answers once the panel is hidden, and it reports itself
    // invisible.
    EXPECT_TRUE(alert->state().invisible);
}

TEST_F(AccessibilityTest, OptionsAreADialogOfCheckBoxesRadioButtonsAndNamedArrows) {
    click(toolbar(6));
    QAccessibleInterface* dialog = named("Okno1");
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(Name(dialog), "Options");
    EXPECT_EQ(dialog->text(QAccessible::Description), "");

    // The boxes: named by the label beside them, which they are labelled by.
    QAccessibleInterface* sounds = named("Check1");
    EXPECT_EQ(sounds->role(), QAccessible::CheckBox);
    EXPECT_EQ(Name(sounds), "Play sounds");
    EXPECT_EQ(sounds->parent(), dialog);
    // The Label and Labelled relations must point at each other: the box names Opt1 as its label
    // and Opt1 names the box.
    const auto labels = sounds->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first, named("Opt1"));
    EXPECT_EQ(named("Opt1")->relations(QAccessible::Labelled).value(0).first, sounds);
    EXPECT_EQ(Name(named("Check2")), "Show next colors");
    // Toggling changes only the box on screen; the game's setting waits for OK, checked at the end
    // of the test.
    const bool soundOn = game().Sound;
    EXPECT_TRUE(sounds->state().checkable);
    EXPECT_EQ(sounds->state().checked, soundOn);
    Act(sounds, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(sounds->state().checked, !soundOn);
    EXPECT_EQ(game().Sound, soundOn) << "nothing takes effect before OK";

    // The colour counts: one group, one ticked. Each is named by its digit and labelled by the
    // group's label, as screen readers take a choice's label to be its group's: "5" is said once.
    const char* choices[] = {"Ilek1", "ilek2", "Ilek3"};
    const QString counts[] = {"5", "7", "9"};
    QList<QAccessibleInterface*> group;
    // The group is read from Opt3's Labelled relations in their given order and matched by index
    // below, so that order must be Ilek1, ilek2, Ilek3.
    for (const auto& [relation, kind] : named("Opt3")->relations(QAccessible::Labelled))
        group << relation;
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* choice = named(choices[i]);
        EXPECT_EQ(choice->role(), QAccessible::RadioButton);
        EXPECT_EQ(Name(choice), counts[i]);
        EXPECT_EQ(choice->text(QAccessible::Description), "");
        EXPECT_EQ(choice->relations(QAccessible::Label).value(0).first, named("Opt3"));
        EXPECT_EQ(group.value(i), choice);
        // Only the choice equal to the current ColorCount may be ticked.
        EXPECT_EQ(choice->state().checked, game().ColorCount == counts[i].toInt());
    }
    // Pressing one radio button unticks the others, leaving the last one alone ticked.
    Act(named("Ilek3"), QAccessibleActionInterface::pressAction());
    QList<bool> ticked;
    for (const char* choice : choices) ticked << bool(named(choice)->state().checked);
    EXPECT_EQ(ticked, QList<bool>({false, false, true}));

    EXPECT_EQ(Name(named("langb")), "Previous language");
    EXPECT_EQ(Name(named("langn")), "Next language");
    EXPECT_EQ(Name(named("optlang")), "Language: English");
    EXPECT_EQ(Name(named("ScoreOK")), "OK");
    EXPECT_EQ(Name(named("ScoreDelete")), "Cancel");
    // OK applies both pending changes at once: sound flipped and nine colours.
    Act(named("ScoreOK"), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(panels().Frames().FrameVisible());
    EXPECT_EQ(game().Sound, !soundOn);
    EXPECT_EQ(game().ColorCount, 9);
}

// Focus lands in an edit box as a panel opens: the box lies in the panel's dialog, so a reader
// names the dialog before the box.
TEST_F(AccessibilityTest, EditBoxesAreNamedByTheirCaptionInTheirDialog) {
    startNewGame();
    click(toolbar(4));
    ASSERT_EQ(panels().State(), psSaveGame);
    QAccessibleInterface* saveName = named("SaveName");
    EXPECT_EQ(Name(saveName), "Save as:");
    EXPECT_EQ(saveName->role(), QAccessible::EditableText);
    QAccessibleInterface* saveDialog = named("Okno1");
    EXPECT_EQ(saveName->parent(), saveDialog);
    EXPECT_EQ(saveDialog->child(saveDialog->indexOfChild(saveName)), saveName);
    // -1: the edit box is reached only through its dialog, not as a direct child of the window.
    EXPECT_EQ(window()->indexOfChild(saveName), -1);
    QTest::keyClick(&form(), Qt::Key_Escape);

    // The name-entry panel is opened directly through the panel state, with no game played to its
    // end.
    panels().SetState(psNewHighscore);
    panels().PokazOkno();
    QAccessibleInterface* nameEdit = named("NewScoreEdit");
    EXPECT_EQ(Name(nameEdit), "Enter your name:");
    QAccessibleInterface* entry = named("okno2");
    EXPECT_EQ(nameEdit->parent(), entry);
    EXPECT_EQ(entry->child(entry->indexOfChild(nameEdit)), nameEdit);
    // Unlike the confirmation, which is an AlertMessage, this panel is a Dialog.
    EXPECT_EQ(entry->role(), QAccessible::Dialog) << "a name entry is no alert";
    EXPECT_EQ(Name(entry), "New High Score!");
    EXPECT_EQ(Name(named("NewScoreOK")), "OK");
}

TEST_F(AccessibilityTest, TheHighScoreListIsATableOfRankNameAndPoints) {
    // The window must be active for focus to land in the list; the focus checks below rely on it.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    // A row written straight into the score table before the panel opens, so the first row's cells
    // are known.
    form().Files().Scores().Rows[0] = {"Ala", "250"};
    click(toolbar(5));
    QAccessibleInterface* list = named("ScoreList");
    EXPECT_EQ(list->role(), QAccessible::Table);
    EXPECT_EQ(Name(list), "High Scores");
    EXPECT_EQ(list->parent(), named("Okno1"));
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 10);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnDescription(1), "Name");
    const QStringList first = {Name(table->cellAt(0, 0)), Name(table->cellAt(0, 1)),
                               Name(table->cellAt(0, 2))};
    EXPECT_EQ(first, QStringList({"1", "Ala", "250"}));
    EXPECT_EQ(Name(table->cellAt(9, 0)), "10");
    EXPECT_EQ(Name(table->cellAt(9, 2)), "10");
    // Row index 10 lies past the ten rows, so there is no cell.
    EXPECT_EQ(table->cellAt(10, 0), nullptr);
    EXPECT_EQ(Name(named("ScoreDelete")), "Delete High Scores");

    // The keyboard comes to the list first and goes through it a row at a time.
    EXPECT_TRUE(list->state().focusable);
    EXPECT_TRUE(list->state().focused);
    // Focus starts on the first cell of the first row.
    EXPECT_EQ(list->focusChild(), table->cellAt(0, 0));
    QTest::keyClick(control("ScoreList"), Qt::Key_Down);
    QTest::keyClick(control("ScoreList"), Qt::Key_Down);
    // Two presses of Down move the focus from row 0 to row 2, and only that row's first cell
    // reports focus.
    EXPECT_EQ(list->focusChild(), table->cellAt(2, 0));
    EXPECT_TRUE(table->cellAt(2, 0)->state().focused);
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused);
    QTest::keyClick(control("ScoreList"), Qt::Key_End);
    QTest::keyClick(control("ScoreList"), Qt::Key_Down);
    // End reaches row 9; a further Down stays there instead of leaving the table.
    EXPECT_EQ(list->focusChild(), table->cellAt(9, 0)) << "the last row stays the last";
}

// A surface of cells in rows and columns: not a table, whose rows screen readers read whole.
TEST_F(AccessibilityTest, EveryCellIsNamedByPositionAndContent) {
    EXPECT_EQ(board()->role(), QAccessible::Canvas);
    EXPECT_EQ(Name(board()), "Board");
    // 81 children for the 9 by 9 grid; before any game every cell is empty.
    EXPECT_EQ(board()->childCount(), 81);
    ASSERT_NE(board()->tableInterface(), nullptr);
    EXPECT_EQ(board()->tableInterface()->rowCount(), 9);
    EXPECT_EQ(board()->tableInterface()->columnCount(), 9);
    EXPECT_EQ(Name(board()->child(0)), "A1, empty");
    EXPECT_EQ(Name(board()->child(80)), "I9, empty");
    startNewGame();
    const QStringList names = cellNames();
    for (int y = 0; y < BoardSize; ++y) {
        for (int x = 0; x < BoardSize; ++x) {
            QAccessibleInterface* c = cell(x, y);
            EXPECT_EQ(c->role(), QAccessible::Cell);
            EXPECT_EQ(c->parent(), board());
            // The child index and the table's row and column give the same cell, so both ways of
            // walking the board agree.
            EXPECT_EQ(board()->indexOfChild(c), y * BoardSize + x);
            EXPECT_EQ(c->tableCellInterface()->rowIndex(), y);
            EXPECT_EQ(c->tableCellInterface()->columnIndex(), x);
            EXPECT_EQ(Name(c), CellName(form().Texts(), x, y, game().Board[x][y], false));
            EXPECT_EQ(names[y * BoardSize + x], Name(c));
        }
    }
    // The colour stands before the noun in English, so every ball reads like "C5, red ball": no
    // comma directly before "ball", and exactly five such names at the start of a game.
    EXPECT_EQ(names.filter(", ball").size(), 0);
    EXPECT_EQ(names.filter(" ball").size(), 5);
}

// Press on a cell is Space there: it picks a ball, then sends it to a free cell.
TEST_F(AccessibilityTest, PressingCellsSelectsAndMovesABall) {
    startNewGame();
    const QPoint ball = firstBall();
    const QPoint target = freeNeighbour(ball);
    // Guards against a ball with no free neighbour, which would give a target of -1.
    ASSERT_GE(target.x(), 0);
    const int colour = game().Board[ball.x()][ball.y()];
    Act(cell(ball.x(), ball.y()), QAccessibleActionInterface::pressAction());
    // After the first press the ball's cell ends its name with ", selected" and reports the
    // selected state.
    EXPECT_TRUE(Name(cell(ball.x(), ball.y())).endsWith(", selected"));
    EXPECT_TRUE(cell(ball.x(), ball.y())->state().selected);
    EXPECT_EQ(form().findChild<BoardView*>()->KeyboardCell(), ball);
    Act(cell(target.x(), target.y()), QAccessibleActionInterface::pressAction());
    // settle() lets the move run, so the target cell then holds the ball's colour.
    settle();
    EXPECT_EQ(game().Board[target.x()][target.y()], colour);
    EXPECT_EQ(Name(cell(target.x(), target.y())),
              CellName(form().Texts(), target.x(), target.y(), colour, false));
}

// The focus events themselves reach the bus only where Qt has a bridge to it; the bus test
// hears them.
TEST_F(AccessibilityTest, TheKeyboardCellIsTheFocusedCell) {
    startNewGame();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    auto* view = form().findChild<BoardView*>();
    // Until the board view has focus, none of its cells is reported as focused.
    EXPECT_EQ(board()->focusChild(), nullptr) << "no cell is focused while the board is not";
    view->setFocus();
    const QPoint start = view->KeyboardCell();
    QTest::keyClick(view, Qt::Key_Right);
    const QPoint now = view->KeyboardCell();
    // Right moves the keyboard cell one column; the ASSERT stops the test if the start lay in the
    // last column.
    ASSERT_EQ(now, start + QPoint(1, 0));
    QAccessibleInterface* focused = cell(now.x(), now.y());
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(cell(start.x(), start.y())->state().focused);
    EXPECT_EQ(board()->focusChild(), focused);
    // The focus action takes the keyboard cell to the cell.
    Act(cell(0, 8), QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(view->KeyboardCell(), QPoint(0, 8));
    EXPECT_TRUE(cell(0, 8)->state().focused);
}

// A turn is told once it has ended: the move and the new balls, then the score of a line.
TEST_F(AccessibilityTest, ATurnIsToldAndItsCellsAndScoreReportChanges) {
    // Called only so that the window's interface exists before the turn.
    window();  // an assistive tool has looked at the window
    click(toolbar(2));
    play();
    EXPECT_TRUE(told().startsWith("New balls: ")) << told().toStdString();
    // Four separators mean five names: the five balls that start a game.
    EXPECT_EQ(told().count(QStringLiteral(", ")), 4) << "five balls start a game";
    const QPoint ball = firstBall();
    const QPoint target = freeNeighbour(ball);
    const QString colour = ColourName(form().Texts(), game().Board[ball.x()][ball.y()]);
    pressCell(ball.x(), ball.y());
    // A selection is told at once, as the cell's name with the selected suffix.
    EXPECT_EQ(told(),
              CellName(form().Texts(), ball.x(), ball.y(), game().Board[ball.x()][ball.y()], true));
    pressCell(target.x(), target.y());
    play();
    // The move and the balls that follow it come in one message: colour, from, to, then the new
    // balls.
    const QString moved = colour + " ball moved from " + CellPosition(ball.x(), ball.y()) + " to " +
                          CellPosition(target.x(), target.y());
    EXPECT_TRUE(told().startsWith(moved + ". New balls: ")) << told().toStdString();
    // After a move three new balls are named, so two separators.
    EXPECT_EQ(told().count(QStringLiteral(", ")), 2) << "three new balls";
}

// Five in a row: the move, the removed line and the new score are told together.
TEST_F(AccessibilityTest, ARemovedLineIsToldWithTheScore) {
    window();
    startNewGame();
    TBoard board{};
    // Four colour-2 balls on A1 to D1 and one on E2; moving E2 to E1 completes five in the first
    // row.
    for (int x = 0; x < 4; ++x) board[x][0] = 2;
    board[4][1] = 2;
    board[8][8] = 3;  // a board emptied by the line would get new balls at once
    loadPosition([&](SavedGameState& position) { position.Board = board; });
    pressCell(4, 1);
    QCoreApplication::processEvents();
    pressCell(4, 0);
    play();
    ASSERT_GT(game().Score, 0);
    const QString score = QString::number(game().Score);
    // Colour 2 reads "red" in English, as the SpokenTexts cases also show.
    EXPECT_EQ(told(), "red ball moved from E2 to E1. Removed 5 balls, score " + score);
    QAccessibleInterface* label = Iface(form().Label(4));
    EXPECT_EQ(Name(label), "Score: " + score);
    // The score label is read as text only, with no value interface and no actions.
    EXPECT_EQ(label->valueInterface(), nullptr) << "a value would offer Increase and Decrease";
    EXPECT_EQ(Actions(label), QStringList());
    // A1 was part of the removed line, so it is empty again.
    EXPECT_EQ(Name(cell(0, 0)), "A1, empty");
}

TEST_F(AccessibilityTest, AnUnreachableCellIsTold) {
    window();
    startNewGame();
    // A ball walled in by four others.
    TBoard board{};
    board[4][4] = 1;
    // The ball at E5 has taken cells on all four sides, so no path leads out of it to A1.
    board[3][4] = board[5][4] = board[4][3] = board[4][5] = 2;
    loadPosition([&](SavedGameState& position) { position.Board = board; });
    pressCell(4, 4);
    QCoreApplication::processEvents();  // the player presses again later
    pressCell(0, 0);
    // The refusal replaces the selection's message once both presses have been handled.
    EXPECT_EQ(told(), "No way to this cell") << "after the selection, in one go";
}

// The last move and the end come in one step: told together, once, with the score, before the
// name entry takes the keyboard; the entry tells the score too, as it is read with its caption.
TEST_F(AccessibilityTest, TheEndOfAGameIsToldWithTheLastMoveAndTheScore) {
    window();
    startNewGame();
    TBoard board{};
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) board[x][y] = (x + 2 * y) % 5 + 1;  // no lines
    // I9 is the only free cell; moving H9 into it leaves H9 the only free cell for the new balls.
    board[8][8] = 0;
    loadPosition([&](SavedGameState& position) {
        position.Board = board;
        position.Score = 500;
    });
    pressCell(7, 8);
    QCoreApplication::processEvents();
    pressCell(8, 8);
    play();
    ASSERT_TRUE(game().GameOver);
    EXPECT_TRUE(told().startsWith(ColourName(form().Texts(), board[7][8]) +
                                  " ball moved from H9 to I9. New balls: H9 "))
        << told().toStdString();
    EXPECT_TRUE(told().endsWith(". Game over, score 500")) << told().toStdString();
    QAccessibleInterface* entry = named("okno2");
    EXPECT_EQ(Name(entry), "New High Score!");
    EXPECT_EQ(entry->text(QAccessible::Description), "Score: 500");
    const auto labelled = named("NewScoreText")->relations(QAccessible::Labelled);
    // A single Labelled relation: the prompt names the edit box and nothing else.
    ASSERT_EQ(labelled.size(), 1) << "the prompt names the box: no loose text in the dialog";
    EXPECT_EQ(labelled[0].first, named("NewScoreEdit"));
}

// Undo is told once it took a move back; an undo with nothing to take back tells nothing.
TEST_F(AccessibilityTest, UndoIsTold) {
    window();
    startNewGame();
    play();
    click(toolbar(8));
    // NE, not EQ: with nothing to take back the message is whatever was told last.
    EXPECT_NE(told(), "Move undone") << "no move to take back yet";
    const QPoint ball = firstBall();
    const QPoint target = freeNeighbour(ball);
    pressCell(ball.x(), ball.y());
    pressCell(target.x(), target.y());
    play();
    click(toolbar(8));
    EXPECT_EQ(told(), "Move undone");
}

TEST_F(AccessibilityTest, ThePreviewListsTheNextColoursOrSaysHidden) {
    QAccessibleInterface* preview = Iface(form().Nastepne());
    EXPECT_EQ(preview->role(), QAccessible::List);
    EXPECT_EQ(Name(preview), "Next Colors");
    startNewGame();
    ASSERT_EQ(preview->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(preview->child(i)->role(), QAccessible::ListItem);
        // The items run in reverse order of Next: item 0 is Next[3], item 2 is Next[1].
        EXPECT_EQ(Name(preview->child(i)), ColourName(form().Texts(), game().Next[3 - i]));
        EXPECT_EQ(preview->indexOfChild(preview->child(i)), i);
    }
    // With next colours turned off the list keeps one item, which says they are hidden.
    engine().ApplyOptions({.Sound = false, .ShowNext = false, .ColorCount = 5});
    ASSERT_EQ(preview->childCount(), 1);
    EXPECT_EQ(Name(preview->child(0)), "hidden");
}

class AccessibleSaveRows : public SaveLoadFixture {};

// A row of saved games is named by its game and picked by Press, as by Space; the loaded game is
// told.
TEST_F(AccessibleSaveRows, ARowIsPressedToLoadItsGame) {
    // Two saves, then game01 is written again with a score of 77 so its description can be
    // checked.
    writeSaves(2);
    SavedGameState scored = WczytajGre(saveFolder(), "game01").Game;
    scored.Score = 77;
    writeSave("game01", scored);
    click(toolbar(3));
    ASSERT_EQ(panels().State(), psLoadGame);
    QAccessibleInterface* first = Iface(row(1));
    EXPECT_EQ(Name(first), "game01");
    EXPECT_EQ(Name(first), row(1)->text());
    EXPECT_EQ(first->role(), QAccessible::ListItem);
    // The description is the row's tooltip without the name, ending with the score.
    EXPECT_TRUE(first->text(QAccessible::Description).endsWith(". Score: 77"))
        << first->text(QAccessible::Description).toStdString() << ": the tooltip, less the name";
    EXPECT_EQ(Name(Iface(control("OSUp"))), "Scroll up");
    EXPECT_EQ(Name(Iface(control("infook"))), "Cancel");
    Act(first, QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(panels().Frames().FrameVisible());
    // The test reads the position back from game01's saved board, which holds colour 1 at (4, 4).
    EXPECT_EQ(game().Board[4][4], 1);
    const auto* window = dynamic_cast<AccessibleWindow*>(Iface(&form()));
    // The load is told through the window's notification.
    EXPECT_EQ(window->Notification().Message(), "Game game01 loaded, score 77");
}

// One panel with a list of saved games: a name for the test, the toolbar image that opens it, and
// how many rows it shows at once.
struct ListPanel {
    const char* name;
    int toolbarButton;
    int rows;
};

class SavedGamesList : public SaveLoadFixture, public ::testing::WithParamInterface<ListPanel> {
protected:
    QAccessibleInterface* list() {
        // The list is found as the parent of the first row's interface; null if that row has none.
        QAccessibleInterface* item = Iface(row(1));
        return item ? item->parent() : nullptr;
    }
    QAccessibleInterface* focused() { return Iface(form().focusWidget()); }
};

// The rows are the items of one list of every saved game, shown or not, that sits in the panel's
// dialog; the keys move through it as they move through the names, and an item's place is the
// game's place in the list, whichever row shows it.
TEST_P(SavedGamesList, HoldsEverySavedGameAndTheKeysMoveThroughIt) {
    const ListPanel& panel = GetParam();
    playAWhile();  // something to save
    writeSaves(12);
    click(toolbar(panel.toolbarButton));
    QAccessibleInterface* games = list();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->role(), QAccessible::List);
    EXPECT_EQ(games->parent(), Iface(control("Okno1")));
    QAccessibleInterface* dialog = Iface(control("Okno1"));
    EXPECT_GE(dialog->indexOfChild(games), 0);
    EXPECT_EQ(dialog->child(dialog->indexOfChild(games)), games);
    EXPECT_EQ(dialog->indexOfChild(Iface(row(1))), -1)
        << "the rows are the list's, not the dialog's";
    EXPECT_FALSE(games->state().invisible);
    // Twelve items for twelve saves, more than the 9 or 8 rows on screen.
    ASSERT_EQ(games->childCount(), 12) << "every saved game, not the rows";
    for (int k = 1; k <= panel.rows; ++k) {
        // The shown rows stand for the first items in order: row k is item k - 1.
        EXPECT_EQ(games->child(k - 1), Iface(row(k))) << k;
        EXPECT_EQ(games->indexOfChild(Iface(row(k))), k - 1) << k;
    }
    QAccessibleInterface* last = games->child(11);
    EXPECT_EQ(Name(last), "game12");
    EXPECT_EQ(last->role(), QAccessible::ListItem);
    // game12 lies below the last row, so its item reports invisible until scrolled in.
    EXPECT_TRUE(last->state().invisible) << "scrolled out of sight";
    EXPECT_EQ(games->indexOfChild(last), 11);
    EXPECT_EQ(games->child(12), nullptr);

    row(1)->setFocus();
    // End scrolls to the last game; the row that now shows it takes its place as item 11, and
    // game01's item goes out of sight.
    QTest::keyClick(form().focusWidget(), Qt::Key_End);
    ASSERT_EQ(Name(focused()), "game12");
    EXPECT_EQ(focused()->parent(), games);
    EXPECT_EQ(games->indexOfChild(focused()), 11);
    EXPECT_EQ(games->child(11), focused()) << "the row that shows it stands for it now";
    EXPECT_EQ(Name(games->child(0)), "game01");
    EXPECT_TRUE(games->child(0)->state().invisible);
    QTest::keyClick(form().focusWidget(), Qt::Key_Up);
    // Up moves to game11, item 10.
    EXPECT_EQ(games->indexOfChild(focused()), 10);

    key(&form(), Qt::Key_Escape);
    ASSERT_FALSE(panels().Frames().FrameVisible());
    // Once the panel is closed the list has no items and reports invisible.
    EXPECT_EQ(games->childCount(), 0);
    EXPECT_TRUE(games->state().invisible);
}

// Load opens from image 3 with nine rows, Save from image 4 with eight.
INSTANTIATE_TEST_SUITE_P(Panels, SavedGamesList,
                         ::testing::Values(ListPanel{"Load", 3, 9}, ListPanel{"Save", 4, 8}),
                         RowName);

TEST(SpokenTexts, TheLanguageCodeIsTheFilesElseTheOneItsNameNames) {
    const struct {
        std::string entry;
        QString language, code;
    } cases[] = {
        {"pl", "Polski", "pl"},         {"en", "Polski", "en"},   {"", "Polski", "pl"},
        {"", "English", "en"},          {"", "Deutsch", "de"},    {"", "polish", "pl"},
        {"not a code", "Polski", "pl"}, {"", "Elvish runes", ""},
    };
    // An entry that is itself a code wins; an empty or other entry falls back to the language
    // name, in any letter case ("polish" gives "pl"); an unknown name gives an empty code.
    for (const auto& c : cases) {
        TextTable texts = BuiltInTexts();
        // Only the LanguageCode entry of the built-in table is changed in each case.
        texts[static_cast<int>(TextId::LanguageCode)] = c.entry;
        EXPECT_EQ(LanguageCode(texts, c.language), c.code)
            << c.entry << " " << c.language.toStdString();
    }
}

// A language that puts the colour after the noun says where in the word for a ball.
TEST(SpokenTexts, CellsColoursAndMessagesInTheTableLanguage) {
    // Polish keeps the colour before the noun, with its own words for empty, ball and selected.
    TextTable polish = BuiltInTexts();
    polish[static_cast<int>(TextId::EmptyCell)] = "puste";
    polish[static_cast<int>(TextId::Ball)] = "kula";
    polish[static_cast<int>(TextId::Selected)] = "zaznaczona";
    polish[static_cast<int>(TextId::FirstColourName) + 1] = "czerwona";
    TextTable french = BuiltInTexts();
    // French puts %s in the word for a ball, so the colour is filled in after the noun: "boule
    // rouge".
    french[static_cast<int>(TextId::Ball)] = "boule %s";
    french[static_cast<int>(TextId::FirstColourName) + 1] = "rouge";
    const struct {
        int column, row, colour;
        bool selected;
        QString english, polish, french;
    } cases[] = {
        {2, 4, 2, false, "C5, red ball", "C5, czerwona kula", "C5, boule rouge"},
        {2, 4, 2, true, "C5, red ball, selected", "C5, czerwona kula, zaznaczona",
         "C5, boule rouge, selected"},
        {0, 0, 0, false, "A1, empty", "A1, puste", "A1, empty"},
        {8, 8, 9, false, "I9, dark green ball", "I9, dark green kula", "I9, boule dark green"},
    };
    // Column 2 and row 4 read "C5"; colour 9 has no override in any table and stays "dark green",
    // and French has no word for selected, so it stays English.
    for (const auto& c : cases) {
        EXPECT_EQ(CellName(BuiltInTexts(), c.column, c.row, c.colour, c.selected), c.english);
        EXPECT_EQ(CellName(polish, c.column, c.row, c.colour, c.selected), c.polish);
        EXPECT_EQ(CellName(french, c.column, c.row, c.colour, c.selected), c.french);
    }
    // Colour 10 has no name, so the result is empty.
    EXPECT_EQ(ColourName(BuiltInTexts(), 10), "");
    // FillIn replaces each %s in turn; a % not followed by s stays, extra values are ignored, and
    // a %s with no value left stays as it is.
    EXPECT_EQ(FillIn("%s moved from %s to %s", {"a", "b", "c"}), "a moved from b to c");
    EXPECT_EQ(FillIn("100% %s", {"x", "unused"}), "100% x");
    EXPECT_EQ(FillIn("%s and %s", {"only"}), "only and %s");
}

}  // namespace
}  // namespace rondelo::testing
