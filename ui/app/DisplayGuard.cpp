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
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")) &&
        !platform.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral("rondelo: cannot open the display (platform \"%1\")").arg(platform);
    }
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty()
                                ? qEnvironmentVariable("DISPLAY")
                                : qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        return QStringLiteral("rondelo: cannot open the display: DISPLAY is not set");
    }
    return QStringLiteral("rondelo: cannot open the display \"%1\"").arg(display);
}

}  // namespace rondelo
