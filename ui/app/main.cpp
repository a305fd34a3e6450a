// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <memory>

#include "AppId.h"
#include "CommandLine.h"
#include "DataFolders.h"
#include "DisplayGuard.h"
#include "ProgramMessages.h"
#include "ShortageReport.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    const rondelo::CommandLineAnswer answer =
        rondelo::ReadCommandLine(rondelo::ArgumentList(argc, argv));
    // Help, version and wrong arguments are answered and the process ends before any Qt object
    // exists.
    if (!answer.startGame) return rondelo::PrintAnswer(answer);

    rondelo::ShortageReport shortage;
    auto displayGuard = std::make_unique<rondelo::DisplayGuard>();
    QApplication app(argc, argv);
    // The guard lives only while QApplication is being made, and ends as soon as it stands.
    displayGuard.reset();
    QApplication::setApplicationName(QString::fromLatin1(rondelo::WindowClass));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(rondelo::ApplicationId));

    rondelo::GameFolders folders;
    try {
        // Without a home folder the game has nowhere to keep its files, so it ends with status 1.
        folders = rondelo::FoldersForThisRun();
    } catch (const rondelo::NoHomeFolder& error) {
        std::fprintf(stderr, "rondelo: %s\n", error.what());
        return 1;
    }
    shortage.TextsFrom(folders);
    rondelo::SingleInstance instance(folders.player);
    // Begin may wait up to AnswerPatienceMs for a running game to answer.
    switch (instance.Begin()) {
        case rondelo::SingleInstance::Start::OtherShown:
            // The running game came to the front, so this start ends with success.
            return 0;
        case rondelo::SingleInstance::Start::OtherSilent:
            std::fprintf(stderr, "rondelo: %s\n", instance.Problem().c_str());
            // The reason goes to standard error, and the player sees the NotResponding text before
            // the exit with status 1.
            rondelo::ShowProgramMessage(PlayerText(folders, rondelo::TextId::NotResponding));
            return 1;
        case rondelo::SingleInstance::Start::Run:
            // Run with a problem means the folder lock could not be had: the game runs anyway,
            // with a warning.
            if (!instance.Problem().empty()) {
                std::fprintf(stderr, "rondelo: running unguarded: %s\n",
                             instance.Problem().c_str());
            }
            break;
    }
    // At once, so that a later start is answered while this window is still being made.
    instance.Listen();

    rondelo::WindowOptions options;
    options.folders = folders;
    rondelo::TForm1 form(std::move(options));
    QObject::connect(&instance, &rondelo::SingleInstance::showRequested, &form,
                     &rondelo::TForm1::BringToFront);
    // Until this object is made, SIGTERM, SIGINT and SIGHUP keep their default action and end the
    // process at once.
    rondelo::TerminationSignals termination;
    QObject::connect(&termination, &rondelo::TerminationSignals::terminationRequested, &form,
                     &rondelo::TForm1::EndSession);
    // The session manager's request to commit data, as at logout, writes the scores.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     &rondelo::TForm1::WriteScoresQuietly);
    form.show();
    return app.exec();
}
