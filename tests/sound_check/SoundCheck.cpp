// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the game's sounds through its own sound player into a sound server whose default sink
// is silent (a null sink), records the sink's monitor with parec, and finds every sound in the
// recording: where it starts, how long it lasts, and that a new sound cuts off the one playing.
// With --restart the sound server is then restarted and every sound must be heard again, from the
// first sound after the restart on, which finds the new server.
// Prints what it found (every stretch of sound too with SOUND_CHECK_VERBOSE set); exits 0 when
// every sound was heard as played, 1 when not, 2 when nothing could be recorded.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Segments.h"
#include "sound/SoundPlayer.h"
#include "sprites/Assets.h"

namespace {

using rondelo::soundcheck::FindSegments;
using rondelo::soundcheck::Segment;

constexpr int Rate = 44100;
constexpr int Threshold = 300;  // well above resampling noise, well below every sound's body
constexpr double GapMs = 40;    // longer than the pause inside "noway"
constexpr double SpanToleranceMs = 12;
constexpr double JitterMs = 40;  // how much later than asked a busy machine may start a sound

struct Play {
    rondelo::Sound sound;
    int atMs;
    double calledMs = -1;  // when the player was actually asked
};

// Each sound alone; ten quick clicks; a long sound cut off by a click; the five sounds of a
// new game's balls.
std::vector<Play> Schedule() {
    std::vector<Play> plays;
    using enum rondelo::Sound;
    for (const rondelo::Sound sound : {Klik, Enter, Pokaz, Noway, Usun, Klik})
        plays.push_back({sound, int(plays.size()) * 600});
    for (int k = 0; k < 10; ++k) plays.push_back({Klik, 3600 + k * 100});
    plays.push_back({Enter, 5000});
    plays.push_back({Klik, 5050});
    for (int k = 0; k < 5; ++k) plays.push_back({Pokaz, 5600 + k * 200});
    return plays;
}
constexpr size_t CutOffIndex = 16;  // the "enter" that the next click cuts off

// How long a sound stays above the threshold, measured on its own wave file.
double LoudSpanMs(rondelo::Sound sound) {
    QFile file(QLatin1Char(':') + rondelo::SoundAsset(sound).path());
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray wave = file.readAll();
    const int channels = wave.size() > 24 ? uchar(wave[22]) : 1;
    const int rate = wave.size() > 28 ? *reinterpret_cast<const qint32*>(wave.constData() + 24) : 1;
    const int dataAt = int(wave.indexOf("data")) + 8;
    std::vector<int16_t> mono;
    for (int at = dataAt; at + 2 * channels <= wave.size(); at += 2 * channels) {
        int sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += *reinterpret_cast<const int16_t*>(wave.constData() + at + 2 * c);
        mono.push_back(int16_t(sum / channels));
    }
    const auto found = FindSegments(mono, rate, Threshold, 1e9);
    return found.empty() ? -1 : found.front().endMs - found.front().startMs;
}

struct Recorder {
    std::vector<int16_t> samples;
    QByteArray pending;
    double originMs = 1e18;  // when the first recorded sample was played, at the latest
};

const Segment* SegmentNear(const std::vector<Segment>& segments, double calledMs) {
    for (const Segment& s : segments) {
        if (s.startMs >= calledMs - 5 && s.startMs <= calledMs + 150) return &s;
    }
    return nullptr;
}

// Records the monitor while the player plays the schedule; nothing recorded means no recorder.
Recorder RecordWhilePlaying(const QString& monitor, rondelo::SoundPlayer& player,
                            std::vector<Play>& plays) {
    QElapsedTimer clock;
    clock.start();
    Recorder recorder;
    QProcess parec;
    QObject::connect(&parec, &QProcess::readyReadStandardOutput, [&] {
        recorder.pending += parec.readAllStandardOutput();
        const qsizetype whole = recorder.pending.size() / 2 * 2;
        const auto* data = reinterpret_cast<const int16_t*>(recorder.pending.constData());
        recorder.samples.insert(recorder.samples.end(), data, data + whole / 2);
        recorder.pending.remove(0, whole);
        const double now = clock.nsecsElapsed() / 1e6;
        recorder.originMs =
            std::min(recorder.originMs, now - recorder.samples.size() * 1000.0 / Rate);
    });
    // The sounds start once the recording runs, and a little later.
    constexpr int LeadInMs = 300;
    QObject::connect(
        &parec, &QProcess::readyReadStandardOutput, qApp,
        [&] {
            for (Play& play : plays) {
                QTimer::singleShot(LeadInMs + play.atMs, Qt::PreciseTimer, [&] {
                    play.calledMs = clock.nsecsElapsed() / 1e6;
                    player.Play(play.sound);
                });
            }
            QTimer::singleShot(LeadInMs + plays.back().atMs + 800, qApp, &QCoreApplication::quit);
        },
        Qt::SingleShotConnection);
    QTimer::singleShot(5000, qApp, [&recorder] {
        if (recorder.samples.empty()) QCoreApplication::quit();  // parec delivered nothing
    });
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                 QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--channels=1"),
                 QStringLiteral("--latency-msec=5"), QStringLiteral("-d"), monitor});
    if (parec.waitForStarted(3000)) QCoreApplication::exec();
    parec.terminate();
    parec.waitForFinished(2000);
    return recorder;
}

// Looks for each play in the recording, prints what it found and tells whether all was heard.
bool Heard(const std::vector<Play>& plays, const Recorder& recorder) {
    std::vector<Segment> segments = FindSegments(recorder.samples, Rate, Threshold, GapMs);
    for (Segment& s : segments) {
        s.startMs += recorder.originMs;
        s.endMs += recorder.originMs;
        if (qEnvironmentVariableIsSet("SOUND_CHECK_VERBOSE"))
            std::printf("  sound from %.1f to %.1f ms\n", s.startMs, s.endMs);
    }
    int found = 0;
    std::vector<double> latencies;
    bool cutOff = false;
    for (size_t i = 0; i < plays.size(); ++i) {
        if (i == CutOffIndex + 1) continue;  // heard inside the sound it cut off
        const Segment* heard = SegmentNear(segments, plays[i].calledMs);
        if (!heard) {
            std::printf("  missing: \"%s\" played at %.0f ms\n", SoundName(plays[i].sound).data(),
                        plays[i].calledMs);
            continue;
        }
        const double span = heard->endMs - heard->startMs;
        double expected = LoudSpanMs(plays[i].sound);
        if (i == CutOffIndex) {
            // Over soon after the click that cut it off ends, long before its own end.
            expected = plays[i + 1].calledMs - plays[i].calledMs + LoudSpanMs(rondelo::Sound::Klik);
            cutOff = span <= expected + JitterMs;
        }
        const bool whole = i == CutOffIndex ? cutOff : std::abs(span - expected) <= SpanToleranceMs;
        if (!whole) {
            std::printf("  clipped or mixed: \"%s\" at %.0f ms lasted %.0f ms, not %.0f ms\n",
                        SoundName(plays[i].sound).data(), plays[i].calledMs, span, expected);
            continue;
        }
        ++found;
        latencies.push_back(heard->startMs - plays[i].calledMs);
    }
    const int expectedCount = int(plays.size()) - 1;
    std::printf("sound check: %d of %d sounds found whole, the cut-off %s, %zu sounds recorded\n",
                found, expectedCount, cutOff ? "heard" : "NOT heard", segments.size());
    if (latencies.size() > 1) {
        // The recording's clock is known to within the sink's block of about 5 ms.
        std::vector<double> later(latencies.begin() + 1, latencies.end());
        std::sort(later.begin(), later.end());
        std::printf("start delay: first sound %.1f ms, later ones median %.1f ms, max %.1f ms\n",
                    latencies.front(), later[later.size() / 2], later.back());
    }
    return found == expectedCount && cutOff && segments.size() == size_t(expectedCount);
}

// 0 when the schedule was heard, 1 when not, 2 when nothing could be recorded.
int CheckSchedule(const QString& monitor, rondelo::SoundPlayer& player) {
    // A machine busy enough can hold the sound server up for a moment; a fault shows twice.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        std::vector<Play> plays = Schedule();
        const Recorder recorder = RecordWhilePlaying(monitor, player, plays);
        if (recorder.samples.empty()) {
            std::printf("sound check: nothing was recorded from %s\n", qPrintable(monitor));
            return 2;
        }
        if (Heard(plays, recorder)) return 0;
    }
    return 1;
}

bool ServerAnswers() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(3000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

// Ends the server and waits for its successor.
bool RestartServer() {
    QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("exit")});
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (ServerAnswers()) return true;
        QThread::msleep(100);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool restart = arguments.removeAll(QStringLiteral("--restart")) > 0;
    const QString monitor =
        arguments.isEmpty() ? QStringLiteral("@DEFAULT_MONITOR@") : arguments.first();
    rondelo::SoundPlayer player(QCoreApplication::applicationDirPath().toStdString());
    player.Open();  // as the game does once its window is up
    if (const int result = CheckSchedule(monitor, player); result != 0 || !restart) return result;

    if (!RestartServer()) {
        std::printf("sound check: the sound server did not come back\n");
        return 2;
    }
    std::printf("sound check: after a restart of the sound server\n");
    // The first sound after the restart finds the new server; it is not recorded.
    player.Play(rondelo::Sound::Klik);
    QTimer::singleShot(500, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    return CheckSchedule(monitor, player);
}
