// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayGuard.h"

#include <QList>
#include <cstdio>
#include <cstdlib>

namespace rondelo {

namespace {

struct KeptMessage {
    QtMsgType type;
    const char* category;  // static in Qt's categories
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<KeptMessage> keptMessages;

void DuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(CannotOpenDisplayLine()));
        std::_Exit(1);
    }
    keptMessages.append({type, context.category, text});
}

}  // namespace

DisplayGuard::DisplayGuard() {
    previousHandler = qInstallMessageHandler(DuringStart);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previousHandler);
    for (const KeptMessage& message : std::as_const(keptMessages)) {
        if (previousHandler) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category);
            previousHandler(message.type, context, message.text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
        }
    }
    keptMessages.clear();
}

QString CannotOpenDisplayLine() {
    // Of a list such as "wayland;xcb" the first is named: the one the player asked for first.
    const QString platform =
        qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(';'), 0, 0);
    const bool wayland = platform.startsWith(QLatin1String("wayland"));
    if (!platform.isEmpty() && !wayland && !platform.startsWith(QLatin1String("xcb"))) {
        return QStringLiteral("rondelo: cannot open the display (platform \"%1\")").arg(platform);
    }
    // Without a platform asked for, a Wayland session is tried first when there is one.
    const bool waylandTried =
        wayland || (platform.isEmpty() && !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty());
    const char* variable = waylandTried ? "WAYLAND_DISPLAY" : "DISPLAY";
    const QString display = qEnvironmentVariable(variable);
    if (display.isEmpty()) {
        return QStringLiteral("rondelo: cannot open the display: %1 is not set")
            .arg(QLatin1String(variable));
    }
    return QStringLiteral("rondelo: cannot open the display \"%1\"").arg(display);
}

}  // namespace rondelo
