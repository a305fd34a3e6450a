// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read before any window or display is touched.
#pragma once

#include <QStringList>

namespace rondelo {

struct CommandLineAnswer {
    bool startGame = true;
    int exitCode = 0;  // when the game is not started
    QString output;    // for standard output
    QString errors;    // for standard error
};

// `arguments` as in argv, the program's name first. The display options Qt itself reads
// (-platform, -display) pass through to it.
CommandLineAnswer ReadCommandLine(const QStringList& arguments);

// argv as text, before the application object exists.
QStringList ArgumentList(int argc, char* argv[]);

// Prints the answer's texts and gives its exit code.
int PrintAnswer(const CommandLineAnswer& answer);

}  // namespace rondelo
