// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a plain Qt window of the game's size, started the same way.
#include <QApplication>
#include <QWidget>

#include "FirstFrameProbe.h"
#include "WindowLayout.h"
#include "text/ProgramName.h"

int main(int argc, char* argv[]) {
    const long long start = rondelo::bench::LauncherStartNs();
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromLatin1(rondelo::ProgramName));
    window.setFixedSize(rondelo::kWindowSize);
    rondelo::bench::WatchFirstFrame(window, start, argc > 1 ? std::atoi(argv[1]) : 0);
    window.show();
    return app.exec();
}
