// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window, started exactly as the game starts it, with the first-frame probe.
#include <QApplication>

#include "FirstFrameProbe.h"
#include "app/DataFolders.h"
#include "app/ShortageReport.h"
#include "app/SingleInstance.h"
#include "text/ProgramName.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    const long long start = rondelo::bench::LauncherStartNs();
    rondelo::ShortageReport shortage;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(rondelo::ProgramName));
    rondelo::WindowOptions options;
    options.folders = rondelo::FoldersForThisRun();
    // Idle, the running game listens for later starts as well.
    rondelo::SingleInstance instance(options.folders.player);
    if (instance.Begin() == rondelo::SingleInstance::Start::Run) instance.Listen();
    rondelo::TForm1 form(std::move(options));
    rondelo::bench::WatchFirstFrame(form, start, argc > 1 ? std::atoi(argv[1]) : 0);
    form.show();
    return app.exec();
}
