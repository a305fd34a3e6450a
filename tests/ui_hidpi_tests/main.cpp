// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of double density: every test here runs at a device pixel ratio of 2,
// and the FractionalScale tests also at the scales CTest gives them.
#include <gtest/gtest.h>

#include <QApplication>

#include "PrivateRuntimeFolder.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Double density unless a fractional scale is asked for (the FractionalScale runs).
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    const rondelo::PrivateRuntimeFolder runtime;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
