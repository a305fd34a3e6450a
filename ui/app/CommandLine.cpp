// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <cstdio>

#include "text/ProgramName.h"

namespace rondelo {

namespace {

// Added after every error message.
const char* const Usage = "Usage: rondelo [--help] [--version]\n";

QString HelpText() {
    return QStringLiteral("Usage: rondelo [OPTION]\n") + QString::fromLatin1(ProgramName) +
           QStringLiteral(
               ", a game of coloured balls on a 9 x 9 board.\n"
               "\n"
               "  -h, --help      show this help and exit\n"
               "  -v, --version   show the version and exit\n"
               "\n"
               "Settings are kept in $XDG_CONFIG_HOME/rondelo, scores and saved games in\n"
               "$XDG_DATA_HOME/rondelo (beside the program for a copy that is not installed).\n");
}

// Hidden options take a value, so "-platform name" is parsed without an error and without leaving
// a positional argument; they do not appear in the help.
QCommandLineOption Hidden(const QString& name) {
    QCommandLineOption option(name, QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

}  // namespace

CommandLineAnswer ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Single-dash words are read as long options, so -platform and -help match their long names
    // and are not split into single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions(
        {help, version, Hidden(QStringLiteral("platform")), Hidden(QStringLiteral("display"))});

    CommandLineAnswer answer;
    // A parse failure or any positional argument gives exit code 2, with the message and the usage
    // on standard error, e.g. "rondelo: unexpected argument 'x'".
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString problem = parser.positionalArguments().isEmpty()
                                    ? parser.errorText()
                                    : QStringLiteral("unexpected argument '%1'")
                                          .arg(parser.positionalArguments().constFirst());
        answer = {false, 2, {}, QStringLiteral("rondelo: ") + problem + '\n' + Usage};
    } else if (parser.isSet(help)) {
        answer = {false, 0, HelpText(), {}};
    } else if (parser.isSet(version)) {
        answer = {
            false, 0, QStringLiteral("rondelo %1\n").arg(QString::fromLatin1(ProgramVersion)), {}};
    }
    // With none of these options, the default answer starts the game.
    return answer;
}

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    // Each argument is decoded with the local 8-bit encoding, as no application object exists yet.
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int PrintAnswer(const CommandLineAnswer& answer) {
    // Both streams are written to even when a text is empty.
    std::fputs(answer.output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.errors.toLocal8Bit().constData(), stderr);
    return answer.exitCode;
}

}  // namespace rondelo
