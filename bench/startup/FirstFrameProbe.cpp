// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstFrameProbe.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace rondelo::bench {
namespace {

long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long long CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// Fires once, after the first expose of the window has been painted and flushed.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(long long startNs, int idleMs) : startNs_(startNs), idleMs_(idleMs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !seen_) {
            seen_ = true;
            mapUs_ = (MonotonicNs() - startNs_) / 1000;  // on the screen, not yet painted
            // The expose handler paints and flushes synchronously; measure right after it.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report() {
        const long long frameUs = (MonotonicNs() - startNs_) / 1000;
        const long rss = StatusKb("VmRSS");
        const long hwm = StatusKb("VmHWM");
        const long threads = StatusKb("Threads");
        if (idleMs_ <= 0) return Print(mapUs_, frameUs, rss, hwm, threads, -1);
        // Idle is measured once the start is over: a second after the first frame.
        QTimer::singleShot(1000, this, [=, this] {
            const long long cpuBefore = CpuMs();
            QTimer::singleShot(idleMs_, this, [=, this] {
                Print(mapUs_, frameUs, rss, hwm, threads, CpuMs() - cpuBefore);
            });
        });
    }

    static void Print(long long mapUs, long long frameUs, long rss, long hwm, long threads,
                      long long idleCpuMs) {
        std::printf(
            "map_us=%lld frame_us=%lld rss_kb=%ld hwm_kb=%ld threads=%ld idle_cpu_ms=%lld\n", mapUs,
            frameUs, rss, hwm, threads, idleCpuMs);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    long long startNs_;
    int idleMs_;
    long long mapUs_ = -1;
    bool seen_ = false;
};

}  // namespace

long long LauncherStartNs() {
    const char* value = std::getenv("RONDELO_BENCH_START_NS");
    return value ? std::atoll(value) : MonotonicNs();
}

void WatchFirstFrame(QWidget& window, long long startNs, int idleMs) {
    auto* watcher = new ExposeWatcher(startNs, idleMs);
    watcher->setParent(&window);
    window.winId();  // creates the native window so its expose can be watched
    window.windowHandle()->installEventFilter(watcher);
}

}  // namespace rondelo::bench
