// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortageReport.h"

#include <sys/mman.h>

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>

#include "ProgramMessages.h"
#include "text/TextLookup.h"

namespace rondelo {

namespace {

// The handlers are plain functions, so what they need lives here for the one report of the run.
std::optional<GameFolders> textFolders;
std::terminate_handler previousTerminate = nullptr;
QtMessageHandler previousMessages = nullptr;

// Room for the box, held from the start and given back when it is needed: without it the box
// would meet the same shortage. Only address space, never touched, so it costs no memory.
constexpr std::size_t ReserveBytes = 8 << 20;
void* reserve = MAP_FAILED;

void GiveBackReserve() {
    if (reserve != MAP_FAILED) munmap(reserve, ReserveBytes);
    reserve = MAP_FAILED;
}

// Whatever can still be had: the player's language, else the built-in English.
QString ShortageText() {
    try {
        if (textFolders) return PlayerText(*textFolders, TextId::OutOfMemory);
        return TextAt(BuiltInTexts(), TextId::OutOfMemory);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Rondelo cannot go on: there is not enough memory.");
    }
}

[[noreturn]] void EndForShortage(const char* what, bool boxPossible) {
    std::fprintf(stderr, "%s%s\n", ShortageReport::Line, what);
    GiveBackReserve();
    const auto* app = QCoreApplication::instance();
    if (boxPossible && app && QThread::currentThread() == app->thread()) {
        try {
            ShowProgramMessage(ShortageText());
        } catch (const std::bad_alloc&) {
        }
    }
    // Nothing the run holds is left unwritten: every change of the player's files was written
    // when it was made.
    std::_Exit(1);
}

[[noreturn]] void OnTerminate() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc& shortage) {
            EndForShortage(shortage.what(), true);
        } catch (...) {
        }
    }
    if (previousTerminate) previousTerminate();
    std::abort();
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt goes on without the thread, and whoever needs it waits for it for ever; a box would
    // wait for the same bus.
    if (type != QtDebugMsg && text.startsWith(u"QThread::start: Thread creation error")) {
        EndForShortage(qPrintable(text), false);
    }
    if (previousMessages) {
        previousMessages(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

}  // namespace

ShortageReport::ShortageReport() {
    reserve =
        mmap(nullptr, ReserveBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    previousTerminate = std::set_terminate(OnTerminate);
    previousMessages = qInstallMessageHandler(OnMessage);
}

ShortageReport::~ShortageReport() {
    qInstallMessageHandler(previousMessages);
    std::set_terminate(previousTerminate);
    textFolders.reset();
    GiveBackReserve();
}

void ShortageReport::TextsFrom(const GameFolders& folders) {
    textFolders = folders;
}

}  // namespace rondelo
