// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests need a QApplication before the first widget exists.
#include <gtest/gtest.h>

#include <QApplication>

#include "PrivateRuntimeFolder.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const rondelo::PrivateRuntimeFolder runtime;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
