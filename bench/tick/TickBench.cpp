// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one animation tick with its repaint, and how much of the board each tick repaints.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/DataFolders.h"
#include "board/PictureView.h"
#include "window/Unit1.h"

namespace {

using rondelo::GameEngine;
using rondelo::Timer;

// Remembers the largest area a paint event of a widget covered while a tick was being timed.
class PaintAreaWatcher : public QObject {
public:
    static inline bool armed = false;
    static inline Timer ticking = Timer::Ruch;
    static inline const bool* gameOver = nullptr;  // a game-over tick opens a panel: not counted
    int largest = 0;
    Timer largestIn = Timer::Ruch;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed && !*gameOver && event->type() == QEvent::Paint) {
            int area = 0;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                area += r.width() * r.height();
            }
            if (area > largest) {
                largest = area;
                largestIn = ticking;
            }
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

struct TickTimes {
    std::vector<double> us;
    void Add(double v) { us.push_back(v); }
    void Print(const char* what) {
        if (us.empty()) return;
        std::sort(us.begin(), us.end());
        double sum = 0;
        for (double v : us) sum += v;
        std::printf("%-28s ticks %4zu  mean %7.1f us  median %7.1f us  max %7.1f us\n", what,
                    us.size(), sum / us.size(), us[us.size() / 2], us.back());
    }
};

double TimedTick(GameEngine& engine, Timer timer) {
    PaintAreaWatcher::armed = true;
    PaintAreaWatcher::ticking = timer;
    QElapsedTimer clock;
    clock.start();
    engine.Tick(timer);
    QCoreApplication::sendPostedEvents();  // the scheduled repaint happens here
    QCoreApplication::processEvents();
    const double us = clock.nsecsElapsed() / 1000.0;
    PaintAreaWatcher::armed = false;
    return us;
}

// Selects a ball (letting it bounce a little) and presses a free cell its route reaches;
// returns false when no ball can move.
bool StartMove(GameEngine& engine, TickTimes& bouncing) {
    for (int bx = 0; bx < 9; ++bx)
        for (int by = 0; by < 9; ++by) {
            if (engine.Game().Board[bx][by] == 0) continue;
            engine.PlanszaMouseDown(bx * 45 + 20, by * 45 + 20);
            for (int i = 0; i < 4; ++i) bouncing.Add(TimedTick(engine, Timer::Podskoki));
            for (int tx = 8; tx >= 0; --tx)
                for (int ty = 8; ty >= 0; --ty) {
                    if (engine.Game().Board[tx][ty] != 0) continue;
                    engine.PlanszaMouseDown(tx * 45 + 20, ty * 45 + 20);
                    if (engine.TimerOn(Timer::Ruch)) return true;
                }
        }
    return false;
}

// A game over leaves its panel open over the board, and a player answers it before playing on:
// Enter takes the name of a new high score, closes the list, and plays again.
void AnswerOpenPanels(QWidget& window) {
    const QWidget* newGame = window.findChild<QWidget*>(QStringLiteral("Image2"));
    for (int answer = 0; answer < 5 && !newGame->isEnabled(); ++answer) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    rondelo::WindowOptions options;
    options.folders = rondelo::FoldersForThisRun();
    options.random = rondelo::MakeSeededRandom(7);
    options.runTimers = false;
    rondelo::TForm1 form(std::move(options));
    form.show();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();

    PaintAreaWatcher boardPaints, windowPaints;
    form.Plansza()->installEventFilter(&boardPaints);
    form.installEventFilter(&windowPaints);
    GameEngine& engine = form.Engine();
    PaintAreaWatcher::gameOver = &engine.Game().GameOver;
    TickTimes placing, rolling, bouncing, removing, preview;

    for (int game = 0; game < 20; ++game) {
        AnswerOpenPanels(form);
        engine.NowaGra();
        QCoreApplication::processEvents();  // the fresh board is drawn before ticks are timed
        for (int move = 0; move < 40 && !engine.Game().GameOver; ++move) {
            for (int guard = 0; guard < 200; ++guard) {
                if (engine.TimerOn(Timer::PokazNowe))
                    placing.Add(TimedTick(engine, Timer::PokazNowe));
                else if (engine.TimerOn(Timer::UsunLinie))
                    removing.Add(TimedTick(engine, Timer::UsunLinie));
                else if (engine.TimerOn(Timer::PokazNastepne))
                    preview.Add(TimedTick(engine, Timer::PokazNastepne));
                else if (engine.TimerOn(Timer::Ruch))
                    rolling.Add(TimedTick(engine, Timer::Ruch));
                else
                    break;
            }
            if (engine.Game().GameOver || !StartMove(engine, bouncing)) break;
        }
    }

    std::printf("One animation tick including its repaint (goal: under 300 us)\n");
    rolling.Print("rolling ball (Ruch)");
    placing.Print("new balls (PokazNowe)");
    removing.Print("removing lines (UsunLinie)");
    preview.Print("preview (PokazNastepne)");
    bouncing.Print("bounce (Podskoki)");
    std::printf(
        "largest area one tick repainted on the board: %d px (a cell is %d px, the board %d px)\n",
        boardPaints.largest, 45 * 45, 405 * 405);
    std::printf(
        "  (in a tick of timer %d; the tick that ends a game and opens its panel is left out)\n",
        static_cast<int>(boardPaints.largestIn));
    std::printf("largest area one tick repainted on the window itself: %d px\n",
                windowPaints.largest);
    return 0;
}
