// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QGuiApplication>

#include "PrivateRuntimeFolder.h"

int main(int argc, char* argv[]) {
    // Loading pictures and cursors needs a GUI application, never a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const rondelo::PrivateRuntimeFolder runtime;
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
