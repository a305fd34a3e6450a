// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the installed game, the yardstick its goals name (a bare Qt window of the game's size),
// and the same window showing its title in one line of text, to tell what any text costs, the
// same way, in interleaved rounds at screen scale 1 and 2, and prints a table of what each costs:
// the time until its window is mapped and first drawn, warm and on a first start with a fresh home
// folder; its memory 2 s after the start; its CPU and wake-ups over 5 idle seconds; its threads and
// libraries. Then the game's installed size.
//   startup-bench BARE_WINDOW GAME INSTALLED_FOLDER [ROUNDS]
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "FigureTable.h"
#include "Launcher.h"
#include "ProcessFigures.h"
#include "WindowWatch.h"

namespace {

namespace fs = std::filesystem;
using namespace rondelo::bench;
using Programs = std::array<Program, ColumnCount>;
using Round = std::array<double, ColumnCount>;
using Order = std::array<int, ColumnCount>;

constexpr long long StartLimitNs = 20'000'000'000LL;  // a start slower than this has failed
constexpr auto Settle = std::chrono::seconds(2);
constexpr auto Idle = std::chrono::seconds(5);

long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// A home folder and a private runtime folder, as a session gives them.
Environment Session(const fs::path& folder, int scale) {
    fs::create_directories(folder / "home");
    fs::create_directories(folder / "run");
    chmod((folder / "run").c_str(), 0700);
    return {{"QT_SCALE_FACTOR", std::to_string(scale)},
            {"QT_QPA_PLATFORM", "xcb"},
            {"HOME", (folder / "home").string()},
            {"XDG_RUNTIME_DIR", (folder / "run").string()},
            {"XDG_CONFIG_HOME", ""},
            {"XDG_DATA_HOME", ""}};
}

struct StartTimes {
    double mappedMs = NAN;
    double drawnMs = NAN;
};

double SinceMs(long long momentNs, long long startNs) {
    return momentNs < 0 ? NAN : (momentNs - startNs) / 1e6;
}

// Starts the program and waits for its first frame; the running process is left in `pid`.
StartTimes StartAndWait(WindowWatch& watch, const Program& program, const Environment& env,
                        pid_t& pid) {
    watch.Arm();
    const long long start = MonotonicNs();
    pid = Start(program, env);
    const WindowMoments moments = watch.WaitFor(pid, start + StartLimitNs);
    return {SinceMs(moments.mappedNs, start), SinceMs(moments.drawnNs, start)};
}

StartTimes TimeStart(WindowWatch& watch, const Program& program, const Environment& env) {
    pid_t pid = -1;
    const StartTimes times = StartAndWait(watch, program, env, pid);
    Stop(pid);
    return times;
}

struct ScaleFigures {
    Figure mappedWarm{"start to mapped window, warm", "ms", {Goal::RatioAtMost, 1.05}, {}};
    Figure drawnWarm{"start to first frame, warm", "ms", {Goal::RatioAtMost, 1.05}, {}};
    Figure mappedFirst{"start to mapped window, first start", "ms", {Goal::RatioAtMost, 1.10}, {}};
    Figure drawnFirst{"start to first frame, first start", "ms", {Goal::RatioAtMost, 1.10}, {}};
    Figure resident{"resident memory 2 s after start", "MiB", {Goal::RatioAtMost, 1.10}, {}};
    Figure proportional{"proportional memory (PSS)", "MiB", {Goal::RatioAtMost, 1.10}, {}};
    Figure idleCpu{"CPU over 5 idle seconds", "ms", {Goal::NoMoreThanBare}, {}};
    Figure wakeUps{"wake-ups over 5 idle seconds", "", {Goal::NoMoreThanBare}, {}};
    Figure threads{"threads", "", {Goal::NoMoreThanBare}, {}};
    Figure libraries{"libraries", "", {Goal::NoMoreThanBare}, {}};
};

// Every program started one after the other, warm or each in a fresh session.
void TimeStarts(WindowWatch& watch, const Programs& programs, const Order& order,
                const std::function<Environment(int)>& sessionOf, Figure& mapped, Figure& drawn) {
    Round mappedRound, drawnRound;
    for (int column : order) {
        const StartTimes times = TimeStart(watch, programs[column], sessionOf(column));
        mappedRound[column] = times.mappedMs;
        drawnRound[column] = times.drawnMs;
    }
    mapped.rounds.push_back(mappedRound);
    drawn.rounds.push_back(drawnRound);
}

// Every program running side by side, so that what they share is shared between them alike.
void MeasureRunning(WindowWatch& watch, const Programs& programs, const Order& order,
                    const Environment& env, ScaleFigures& figures) {
    std::array<pid_t, ColumnCount> pids{};
    for (int column : order) StartAndWait(watch, programs[column], env, pids[column]);
    std::this_thread::sleep_for(Settle);
    Round rss, pss, threads, libraries, cpu, wakeUps;
    std::array<CpuUse, ColumnCount> before;
    for (int column = 0; column < ColumnCount; ++column) {
        const ProcessFigures f = ReadProcessFigures(pids[column]);
        rss[column] = f.rssKb / 1024.0;
        pss[column] = f.pssKb / 1024.0;
        threads[column] = f.threads;
        libraries[column] = f.libraries;
        before[column] = ReadCpuUse(pids[column]);
    }
    std::this_thread::sleep_for(Idle);
    for (int column = 0; column < ColumnCount; ++column) {
        const CpuUse after = ReadCpuUse(pids[column]);
        cpu[column] = (after.ns - before[column].ns) / 1e6;
        wakeUps[column] = double(after.wakeUps - before[column].wakeUps);
    }
    for (pid_t pid : pids) Stop(pid);
    figures.resident.rounds.push_back(rss);
    figures.proportional.rounds.push_back(pss);
    figures.threads.rounds.push_back(threads);
    figures.libraries.rounds.push_back(libraries);
    figures.idleCpu.rounds.push_back(cpu);
    figures.wakeUps.rounds.push_back(wakeUps);
}

// The machine's load over the last minute: the times are worth reading only when it is low.
std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string minute;
    return file >> minute ? minute : "unknown";
}

void MeasureScale(WindowWatch& watch, const Programs& programs, int scale, int rounds,
                  const fs::path& workspace) {
    const std::string loadBefore = LoadAverage();
    const fs::path scaleFolder = workspace / ("scale" + std::to_string(scale));
    const Environment warm = Session(scaleFolder / "warm", scale);
    // Once each before measuring: the files they read are then in the cache, and the game's
    // home folder holds what a game already played there holds.
    for (const Program& program : programs) TimeStart(watch, program, warm);
    ScaleFigures figures;
    for (int round = 0; round < rounds; ++round) {
        const Order order = round % 2 ? Order{GameColumn, TextColumn, BareColumn}
                                      : Order{BareColumn, TextColumn, GameColumn};
        TimeStarts(
            watch, programs, order, [&](int) { return warm; }, figures.mappedWarm,
            figures.drawnWarm);
        TimeStarts(
            watch, programs, order,
            [&](int column) {
                return Session(
                    scaleFolder / ("first" + std::to_string(round) + "-" + std::to_string(column)),
                    scale);
            },
            figures.mappedFirst, figures.drawnFirst);
        MeasureRunning(watch, programs, order, warm, figures);
    }
    char heading[256];
    std::snprintf(
        heading, sizeof heading,
        "at screen scale %d (medians of %d interleaved rounds, load average %s before, %s after;\n"
        "ratio = game / bare, the goal's yardstick; vs text = game / with text)",
        scale, rounds, loadBefore.c_str(), LoadAverage().c_str());
    PrintTable(heading, {figures.mappedWarm, figures.drawnWarm, figures.mappedFirst,
                         figures.drawnFirst, figures.resident, figures.proportional,
                         figures.idleCpu, figures.wakeUps, figures.threads, figures.libraries});
}

void PrintInstalledSize(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    const double megabytes = bytes / 1e6;
    std::printf("installed size: %.2f MB (goal <= 6 MB)%s\n", megabytes,
                megabytes <= 6 ? "" : "  MISSES");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW GAME INSTALLED_FOLDER [ROUNDS]\n", argv[0]);
        return 2;
    }
    WindowWatch watch;
    if (!watch.Problem().empty()) {
        std::fprintf(stderr, "startup-bench: %s\n", watch.Problem().c_str());
        return 1;
    }
    const Programs programs{Program{"bare", argv[1], {}}, Program{"with text", argv[1], {"--text"}},
                            Program{"game", argv[2], {}}};
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 7;
    char pattern[] = "/tmp/rondelo-startup-bench.XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("startup-bench: mkdtemp");
        return 1;
    }
    const fs::path workspace = pattern;
    std::printf("start-up, memory and idle of the game against a bare Qt window of its size\n");
    for (int scale : {1, 2}) MeasureScale(watch, programs, scale, rounds, workspace);
    PrintInstalledSize(argv[3]);
    fs::remove_all(workspace);
    return 0;
}
