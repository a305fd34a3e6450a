// SPDX-License-Identifier: GPL-3.0-or-later
// What the first sound costs the game: the time the first play call takes, and the CPU time,
// resident memory and shared libraries the sound system adds once it is up.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <ctime>

#include "sound/SoundPlayer.h"

namespace {

QSet<QString> LoadedLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QSet<QString> libraries;
    if (!maps.open(QIODevice::ReadOnly)) return libraries;
    static const QRegularExpression library(QStringLiteral(R"((/\S+\.so[.\d]*)$)"));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const auto match = library.match(QString::fromLocal8Bit(line.trimmed()));
        if (match.hasMatch()) libraries.insert(match.captured(1));
    }
    return libraries;
}

long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rondelo::SoundPlayer player(QCoreApplication::applicationDirPath().toStdString());
    QTest::qWait(200);
    const QSet<QString> librariesBefore = LoadedLibraries();
    const long rssBefore = ResidentKb();
    const double cpuBefore = CpuMs();
    QElapsedTimer firstCall;
    firstCall.start();
    player.Play(rondelo::Sound::Klik);
    const double firstCallMs = firstCall.nsecsElapsed() / 1e6;
    // Long enough for a back end that opens its output in the background to be done.
    QTest::qWait(1000);
    const double cpuMs = CpuMs() - cpuBefore;
    const QSet<QString> added = LoadedLibraries() - librariesBefore;
    std::printf("first sound: call %.1f ms, cpu %.1f ms, +%ld kB resident, +%lld libraries\n",
                firstCallMs, cpuMs, ResidentKb() - rssBefore, static_cast<long long>(added.size()));
    if (argc > 1 && QString::fromLatin1(argv[1]) == QLatin1String("--list")) {
        for (const QString& path : added) std::printf("  %s\n", qPrintable(path));
    }
    return 0;
}
