// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <memory>

#include "AppId.h"
#include "CommandLine.h"
#include "DataFolders.h"
#include "DisplayGuard.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    const rondelo::CommandLineAnswer answer =
        rondelo::ReadCommandLine(rondelo::ArgumentList(argc, argv));
    if (!answer.startGame) return rondelo::PrintAnswer(answer);

    auto displayGuard = std::make_unique<rondelo::DisplayGuard>();
    QApplication app(argc, argv);
    displayGuard.reset();
    QApplication::setApplicationName(QString::fromLatin1(rondelo::WindowClass));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(rondelo::ApplicationId));

    const rondelo::GameFolders folders = rondelo::FoldersForThisRun();
    rondelo::SingleInstance instance(folders.player);
    if (!instance.TakeLock()) return instance.AskRunningGameToShow() ? 0 : 1;

    rondelo::WindowOptions options;
    options.folders = folders;
    rondelo::TForm1 form(std::move(options));
    instance.Listen();
    QObject::connect(&instance, &rondelo::SingleInstance::showRequested, &form,
                     &rondelo::TForm1::BringToFront);
    rondelo::TerminationSignals termination;
    QObject::connect(&termination, &rondelo::TerminationSignals::terminationRequested, &form,
                     &rondelo::TForm1::EndSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     &rondelo::TForm1::WriteScoresQuietly);
    form.show();
    return app.exec();
}
