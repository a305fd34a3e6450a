// SPDX-License-Identifier: GPL-3.0-or-later
// A game driven through the window: starting, selecting, rolling, pausing in a roll.
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "PixelChecks.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

namespace rondelo::testing {
namespace {

using PlayTest = WindowFixture;

// A board position as a column x and a row y, in the order used to index game.Board[x][y].
struct Cell {
    int x, y;
};

// Counts the cells holding a positive value, column by column; 0 is an empty cell and any positive
// value counts as one ball whatever its colour, so a fresh board gives 0 and a started game gives
// 5.
int BallCount(const TGra& game) {
    int count = 0;
    for (const auto& column : game.Board) {
        for (int32_t value : column) count += value > 0;
    }
    return count;
}

// A ball and an empty cell that it can reach by a route of at least `minSteps` steps.
std::optional<std::pair<Cell, Cell>> FindMove(const TGra& game, int minSteps) {
    // Balls are tried column by column and, for each, every empty cell; the first pair that fits
    // is returned, so the answer depends only on the board and is repeatable for a given position.
    for (int bx = 0; bx < BoardSize; ++bx) {
        for (int by = 0; by < BoardSize; ++by) {
            if (game.Board[bx][by] == 0) continue;
            for (int tx = 0; tx < BoardSize; ++tx) {
                for (int ty = 0; ty < BoardSize; ++ty) {
                    // The target must be empty; a target in another row or fewer than minSteps
                    // columns away is skipped, so every route returned is a straight horizontal
                    // one of exactly |tx - bx| steps.
                    if (game.Board[tx][ty] != 0) continue;
                    // A straight row of free cells is a sure route of that many steps.
                    if (ty != by || std::abs(tx - bx) < minSteps) continue;
                    // Walks from the ball towards the target: for a ball at (2,4) and target (5,4)
                    // step is +1 and the loop below checks (3,4) and (4,4).
                    const int step = tx > bx ? 1 : -1;
                    bool free = true;
                    // The loop stops before tx; the target itself was checked above, and for a
                    // neighbouring target the body never runs, so free stays true.
                    for (int x = bx + step; x != tx; x += step)
                        free = free && game.Board[x][by] == 0;
                    if (free) return std::make_pair(Cell{bx, by}, Cell{tx, ty});
                }
            }
        }
    }
    // No ball has a clear horizontal run of minSteps; the tests then stop at their ASSERT_TRUE.
    return std::nullopt;
}

// Until the first game the board itself takes no press; the invitation lying over it does.
TEST_F(PlayTest, TheBoardIgnoresPressesUntilAGameStarts) {
    // The spy is created before the press, so any sound the press caused would be counted.
    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    EXPECT_FALSE(form().Plansza()->isEnabled());
    pressCell(4, 4);
    EXPECT_EQ(BallCount(game()), 0);
    EXPECT_EQ(sounds.count(), 0);
}

// The empty board says how to start; a left press anywhere on it starts a game as New Game does,
// and then the invitation is gone for good. Beside a panel it would peek out around the frame.
TEST_F(PlayTest, TheEmptyBoardInvitesUntilTheFirstGame) {
    // Maps a point given relative to the board's top-left into the window and asks which child
    // lies topmost there, telling whether the invitation covers the board at that point.
    const auto underBoard = [&](QPoint at) { return form().childAt(form().Plansza()->pos() + at); };
    auto* invitation = control<QLabel>("Invitation");
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->text(), "Click the board or press Ctrl+N to play");
    EXPECT_TRUE(invitation->isVisible());
    // Two opposite corners, 400 pixels apart, show that the invitation covers the board from edge
    // to edge.
    for (const QPoint corner : {QPoint(2, 2), QPoint(402, 402)}) {
        EXPECT_EQ(underBoard(corner), invitation);
    }

    // Opening About hides the invitation while the panel is up; closing it with infook brings it
    // back, since no game has started yet.
    click(toolbar(9));
    EXPECT_FALSE(invitation->isVisible());
    click(control("infook"));
    EXPECT_TRUE(invitation->isVisible());

    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    // A right press on the invitation starts nothing: no new-ball timer and no sound.
    click(invitation, Qt::RightButton);
    EXPECT_FALSE(engine().TimerOn(Timer::PokazNowe));
    EXPECT_EQ(sounds.count(), 0);
    // A left press well inside the board starts the show of new balls and plays exactly one sound.
    click(invitation, Qt::LeftButton, QPoint(30, 370));
    EXPECT_TRUE(engine().TimerOn(Timer::PokazNowe));
    EXPECT_EQ(sounds.count(), 1);
    // The label is removed by deferred deletion, so the posted DeferredDelete events must be
    // delivered before the lookup can return nullptr.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(control<QLabel>("Invitation"), nullptr);
    // With the invitation gone, the board itself is the topmost widget at its corner.
    EXPECT_EQ(underBoard(QPoint(2, 2)), form().Plansza());

    // The next game, after a panel, brings nothing back.
    settle();
    // After the first game settles, opening High Scores and closing it with ScoreOK must not
    // recreate the invitation.
    click(toolbar(5));
    click(control("ScoreOK"));
    EXPECT_EQ(control<QLabel>("Invitation"), nullptr);
}

TEST_F(PlayTest, ALoadedGameEndsTheInvitation) {
    // A loaded position with one ball at (3,3) counts as a game under way: the invitation goes and
    // the board takes presses.
    loadPosition([](SavedGameState& position) { position.Board[3][3] = 2; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(control<QLabel>("Invitation"), nullptr);
    EXPECT_TRUE(boardEnabled());
}

TEST_F(PlayTest, NewGameShowsFiveBallsAfterSixteenTicks) {
    click(toolbar(2));
    // Fifteen ticks leave the timer running and the sixteenth stops it, so the show of new balls
    // lasts exactly sixteen ticks.
    tick(Timer::PokazNowe, 15);
    EXPECT_TRUE(engine().TimerOn(Timer::PokazNowe));
    tick(Timer::PokazNowe);
    EXPECT_FALSE(engine().TimerOn(Timer::PokazNowe));
    EXPECT_EQ(BallCount(game()), 5);
    EXPECT_TRUE(form().Plansza()->isEnabled());
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const int colour = game().Board[x][y];
            // Cells are 45 pixels apart with a 2-pixel margin: cell (3,1) is drawn at (137,47).
            const QPoint at(45 * x + 2, 45 * y + 2);
            if (colour > 0) {
                EXPECT_TRUE(Shows(BoardPictureOf(form()), at, sprites().Ball(colour, 3)));
            }
        }
    }
    settle();
    const QImage preview = PreviewPictureOf(form());
    // The preview holds Next[1..3] from right to left: Next[1] at x = 92, Next[2] at 47, Next[3]
    // at 2.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Shows(preview, {45 * (3 - i) + 2, 2}, sprites().Ball(game().Next[i], 3)));
    }
}

TEST_F(PlayTest, AOneStepMoveRollsAndLands) {
    startNewGame();
    const auto move = FindMove(game(), 1);
    ASSERT_TRUE(move);
    auto [ball, target] = *move;
    // Take a one-step target beside the ball.
    target.x = ball.x + (target.x > ball.x ? 1 : -1);
    const int colour = game().Board[ball.x][ball.y];

    pressCell(ball.x, ball.y);
    pressCell(target.x, target.y, Qt::RightButton);  // any button moves
    ASSERT_TRUE(engine().TimerOn(Timer::Ruch));

    // A one-step roll takes three ticks: half way, at rest in the target cell, and arrival.
    tick(Timer::Ruch);  // half way: the old cell empty, the ball across the line
    // The half of the old cell away from the line is a plain empty cell again.
    const QRect farHalf(target.x > ball.x ? 0 : 23, 0, 22, 45);
    EXPECT_TRUE(Shows(BoardPictureOf(form()), QPoint(45 * ball.x, 45 * ball.y) + farHalf.topLeft(),
                      sprites().Empty(ball.x, ball.y).copy(farHalf)));
    // The border the ball crosses lies at the larger column: from column 2 to 3 it is x = 135, and
    // the half sprite is expected at 135 - 23 + 2 = 114.
    const int lineColumn = std::max(ball.x, target.x);
    EXPECT_TRUE(Shows(BoardPictureOf(form()), {45 * lineColumn - 23 + 2, 45 * ball.y + 2},
                      sprites().Half(colour, true)));
    tick(Timer::Ruch);  // in the target cell, at rest
    EXPECT_TRUE(Shows(BoardPictureOf(form()), {45 * target.x + 2, 45 * target.y + 2},
                      sprites().Ball(colour, 3)));
    // Only the third tick stops the timer and writes the ball into the board array.
    tick(Timer::Ruch);  // arrival
    EXPECT_FALSE(engine().TimerOn(Timer::Ruch));
    EXPECT_EQ(game().Board[target.x][target.y], colour);
    EXPECT_EQ(game().Board[ball.x][ball.y], 0);
}

TEST_F(PlayTest, ARollPausedByAPanelGoesOnFromWhereItStopped) {
    startNewGame();
    // At least two steps, so the roll is still running after the two ticks below.
    const auto move = FindMove(game(), 2);
    ASSERT_TRUE(move);
    const auto [ball, target] = *move;
    const int colour = game().Board[ball.x][ball.y];
    pressCell(ball.x, ball.y);
    pressCell(target.x, target.y);
    tick(Timer::Ruch, 2);
    // copy() keeps a separate picture to compare with what the board shows later.
    const QImage stoppedAt = BoardPictureOf(form()).copy();

    click(toolbar(9));  // About
    EXPECT_FALSE(engine().TimerOn(Timer::Ruch));
    EXPECT_FALSE(form().Plansza()->isEnabled());
    // Ticks arriving while the panel is open must leave the picture exactly as it was stopped.
    tick(Timer::Ruch, 3);
    EXPECT_EQ(BoardPictureOf(form()), stoppedAt);

    // Closing the panel restarts the roll without redrawing it.
    panels().Click(FrameButton::infook);
    EXPECT_TRUE(engine().TimerOn(Timer::Ruch));
    EXPECT_EQ(BoardPictureOf(form()), stoppedAt);
    // A roll of n steps takes 2n + 1 ticks (three for one step); two were spent before the pause,
    // so for n = 3 five more end it.
    const int steps = std::abs(target.x - ball.x);
    tick(Timer::Ruch, 2 * steps + 1 - 2);
    EXPECT_FALSE(engine().TimerOn(Timer::Ruch));
    EXPECT_EQ(game().Board[target.x][target.y], colour);
}

TEST_F(PlayTest, TicksRepaintOnlyTheCellsTheyChange) {
    // Only an exposed window gets real paint events for the recorder to see.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    startNewGame();
    const auto move = FindMove(game(), 2);
    ASSERT_TRUE(move);
    pressCell(move->first.x, move->first.y);
    pressCell(move->second.x, move->second.y);
    // Repaints caused by the selection and the start of the roll are flushed before the recorder
    // is installed, so they are not counted.
    QCoreApplication::processEvents();

    // Every repaint of the board during the roll stays within two neighbouring cells.
    class Recorder : public QObject {
    public:
        // The largest painted rectangle by area seen on the board or the background.
        QRect largest;
        bool backgroundPainted = false;
        QWidget* background = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::Paint) return false;
            if (watched == background) backgroundPainted = true;
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            // Rectangles are compared by width times height; the first non-empty one always
            // replaces the empty starting value.
            if (area.width() * area.height() > largest.width() * largest.height()) largest = area;
            return false;
        }
    } recorder;
    recorder.background = ImageOf(form(), 1);
    form().Plansza()->installEventFilter(&recorder);
    ImageOf(form(), 1)->installEventFilter(&recorder);
    // Each tick is followed by event processing, so the repaints it queued arrive before the next
    // tick.
    while (engine().TimerOn(Timer::Ruch)) {
        tick(Timer::Ruch);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(recorder.largest.isEmpty());
    EXPECT_LE(recorder.largest.width(), 2 * CellPixels);
    EXPECT_LE(recorder.largest.height(), 2 * CellPixels);
    EXPECT_FALSE(recorder.backgroundPainted);
}

// The pace of each phase of a turn: the bounce slowest, the removal quickest.
TEST(WindowTimers, EachPhaseTicksAtItsOwnPreciseInterval) {
    // The interval in milliseconds that each animation timer must use.
    const std::pair<Timer, int> paces[] = {{Timer::PokazNowe, 60},
                                           {Timer::Podskoki, 75},
                                           {Timer::Ruch, 60},
                                           {Timer::UsunLinie, 50},
                                           {Timer::PokazNastepne, 60}};
    AnimationTimers timers([](Timer) {}, true, nullptr);
    for (const auto& [timer, milliseconds] : paces) {
        SCOPED_TRACE(static_cast<int>(timer));
        // Each timer is switched on alone, the only active child QTimer is taken to be its own,
        // and it is switched off again so the next case sees just one.
        timers.Switch(timer, true);
        std::vector<QTimer*> running;
        for (QTimer* t : timers.findChildren<QTimer*>()) {
            if (t->isActive()) running.push_back(t);
        }
        ASSERT_EQ(running.size(), 1u);
        EXPECT_EQ(running.front()->interval(), milliseconds);
        EXPECT_EQ(running.front()->timerType(), Qt::PreciseTimer);
        timers.Switch(timer, false);
    }
}

TEST(WindowTimers, RealTimersFollowTheEngineAndDriveIt) {
    // The window's folders live under a temporary directory that is removed at the end of the
    // test, and the seeded random source makes the board the same on every run.
    QTemporaryDir dir;
    WindowOptions options;
    options.folders = PortableFolders(dir.path().toStdString());
    options.random = MakeSeededRandom(3);
    TForm1 form(std::move(options));
    form.show();
    ClickImage(form, 2);
    EXPECT_TRUE(AnimationTimerRunning(form, Timer::PokazNowe));
    EXPECT_FALSE(AnimationTimerRunning(form, Timer::Ruch));
    // Real timers run here, so the test waits up to five seconds for the new balls to finish
    // appearing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.Engine().TimerOn(Timer::PokazNowe); }, 5000));
    EXPECT_FALSE(AnimationTimerRunning(form, Timer::PokazNowe));
    EXPECT_EQ(BallCount(form.Engine().Game()), 5);

    const auto move = FindMove(form.Engine().Game(), 1);
    ASSERT_TRUE(move);
    // A press is only tried once the turn's animation has finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Engine().TurnAnimating(); }, 5000));
    // The press falls in the middle of the ball's cell: CellPixels * x + CellPixels / 2.
    form.Engine().PlanszaMouseDown(CellPixels * move->first.x + CellPixels / 2,
                                   CellPixels * move->first.y + CellPixels / 2);
    // Pressing a ball selects it and starts its bounce timer.
    ASSERT_TRUE(form.Engine().TimerOn(Timer::Podskoki));
    form.Engine().Pauza(true);
    // Pausing stops every animation timer, and unpausing restarts the bounce that was running.
    for (int t = 0; t < TimerCount; ++t) EXPECT_FALSE(AnimationTimerRunning(form, Timer(t)));
    form.Engine().Pauza(false);
    EXPECT_TRUE(AnimationTimerRunning(form, Timer::Podskoki));
}

}  // namespace
}  // namespace rondelo::testing
