// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long loading the sprite set and the big pictures takes: the first time, as at
// start-up, and the median of further runs.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "Assets.h"
#include "SpriteSet.h"

namespace {

// An odd count, so index kRuns / 2 (12 of 0..24) is the exact middle of the sorted times.
constexpr int kRuns = 25;

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void Report(QTextStream& out, const QString& what, const std::function<void()>& work) {
    // The first run is timed on its own so that cold start-up costs stay out of the median.
    const double first = Milliseconds(work);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) times.push_back(Milliseconds(work));
    // nth_element only puts the element at index 12 where a full sort would, which is all the
    // median needs.
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    // The label is padded to 28 characters, and the width is reset to 0 so the numbers and units
    // are not padded.
    out << qSetFieldWidth(28) << Qt::left << what << qSetFieldWidth(0) << "first "
        << QString::number(first, 'f', 2) << " ms, median "
        << QString::number(times[kRuns / 2], 'f', 2) << " ms\n";
}

// Every picture of a fresh set, as a game that has shown every board, button and panel has.
void LookUpEverySprite() {
    using namespace rondelo;
    // A new set on every call, so each timed run includes building the set as well as every
    // lookup.
    const SpriteSet sprites;
    for (int colour = 1; colour <= 9; ++colour) {
        for (int frame = 1; frame <= 5; ++frame) sprites.Ball(colour, frame);
        sprites.Half(colour, false);
        sprites.Half(colour, true);
    }
    // Stepping by 8 gives corner 0 and 8 only, so with the centre call the cells asked for are
    // (0,0), (0,8), (8,0), (8,8) and (4,4).
    for (int corner = 0; corner < 9; corner += 8) {
        sprites.Empty(corner, 0);
        sprites.Empty(corner, 8);
    }
    sprites.Empty(4, 4);
    for (const bool flag : {false, true}) {
        sprites.Erase(flag);
        sprites.Check(flag);
    }
    for (const auto state : {ButtonState::Normal, ButtonState::Over, ButtonState::Pressed}) {
        for (int number = 1; number <= 11; ++number) sprites.Toolbar(number, state);
        sprites.Ok(state);
        sprites.Cancel(state);
    }
    // The direction runs over the values 0 to 3 cast to ArrowDirection, each with all three arrow
    // states.
    for (int direction = 0; direction < 4; ++direction) {
        for (const auto state : {ArrowState::Pressed, ArrowState::Normal, ArrowState::Grey}) {
            sprites.Arrow(static_cast<ArrowDirection>(direction), state);
        }
    }
    sprites.NoNext();
    sprites.Hint();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    out << "sprite loading (" << kRuns << " runs after the first)\n";
    Report(out, "every sprite looked up", LookUpEverySprite);
    // Each big picture is timed under its own label, so their costs can be told apart.
    for (const char* name : {"PLANSZA", "SIATKA", "OKIENKO", "OKIENKO2"}) {
        Report(out, QString("LoadBitmapAsset(%1)").arg(name),
               [name] { rondelo::LoadBitmapAsset(QString(name)); });
    }
    Report(out, "LoadCursorAsset()", [] { rondelo::LoadCursorAsset(); });
    Report(out, "LoadMainIcon()", [] { rondelo::LoadMainIcon(); });
    return 0;
}
