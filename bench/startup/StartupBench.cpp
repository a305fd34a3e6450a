// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game and a bare Qt window of the same size, the same way, several times each,
// and prints the time to the first frame, the memory and the idle CPU of both, with ratios.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Sample {
    long long mapUs = -1;
    long long frameUs = -1;
    long rssKb = -1;
    long hwmKb = -1;
    long threads = -1;
    long long idleCpuMs = -1;
};

long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

Sample RunOnce(const std::string& program, int idleMs) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const std::string idle = std::to_string(idleMs);
    const std::string start = std::to_string(MonotonicNs());
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        setenv("RONDELO_BENCH_START_NS", start.c_str(), 1);
        execl(program.c_str(), program.c_str(), idle.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, n);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    Sample s;
    std::sscanf(out.c_str(),
                "map_us=%lld frame_us=%lld rss_kb=%ld hwm_kb=%ld threads=%ld idle_cpu_ms=%lld",
                &s.mapUs, &s.frameUs, &s.rssKb, &s.hwmKb, &s.threads, &s.idleCpuMs);
    return s;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[values.size() / 2];
}

// Both programs at one screen scale, `runs` times each, then once more for the idle CPU.
void Compare(const std::string& bare, const std::string& game, int runs, const char* scale) {
    setenv("QT_SCALE_FACTOR", scale, 1);
    RunOnce(bare, 0);  // warm the file cache for both before measuring
    RunOnce(game, 0);
    std::vector<long long> bareMapUs, gameMapUs, bareUs, gameUs;
    std::vector<long> bareHwm, gameHwm, bareThreads, gameThreads;
    for (int i = 0; i < runs; ++i) {
        const Sample b = RunOnce(bare, 0), g = RunOnce(game, 0);
        bareMapUs.push_back(b.mapUs);
        gameMapUs.push_back(g.mapUs);
        bareUs.push_back(b.frameUs);
        gameUs.push_back(g.frameUs);
        bareHwm.push_back(b.hwmKb);
        gameHwm.push_back(g.hwmKb);
        bareThreads.push_back(b.threads);
        gameThreads.push_back(g.threads);
    }
    const Sample bareIdle = RunOnce(bare, 5000), gameIdle = RunOnce(game, 5000);

    const double bmt = Median(bareMapUs) / 1000.0, gmt = Median(gameMapUs) / 1000.0;
    const double bt = Median(bareUs) / 1000.0, gt = Median(gameUs) / 1000.0;
    const long bm = Median(bareHwm), gm = Median(gameHwm);
    std::printf("at screen scale %s (medians of %d runs):\n", scale, runs);
    std::printf(
        "  start to map:                       bare %.1f ms, game %.1f ms, ratio %.2f (goal <= "
        "1.05)\n",
        bmt, gmt, gmt / bmt);
    std::printf("  start to first frame:               bare %.1f ms, game %.1f ms, ratio %.2f\n",
                bt, gt, gt / bt);
    std::printf(
        "  peak resident memory after start:   bare %ld KiB, game %ld KiB, ratio %.2f (goal <= "
        "1.10)\n",
        bm, gm, static_cast<double>(gm) / bm);
    std::printf("  threads at the first frame:         bare %ld, game %ld (goal <= 4)\n",
                Median(bareThreads), Median(gameThreads));
    std::printf("  CPU while idle for 5 s:             bare %lld ms, game %lld ms (goal 0)\n",
                bareIdle.idleCpuMs, gameIdle.idleCpuMs);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW GAME_WINDOW [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string bare = argv[1], game = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    for (const char* scale : {"1", "2"}) Compare(bare, game, runs, scale);
    return 0;
}
