// Reports, from inside a program, when its window first reached the screen and what it cost.
// Prints one line to stdout: "frame_us=N rss_kb=N hwm_kb=N threads=N idle_cpu_ms=N", then quits.
#pragma once

#include <QWidget>

namespace rondelo::bench {

// Watches `window` (before it is shown). On its first frame it records the time since
// `startNs` (CLOCK_MONOTONIC, taken by the launcher just before exec) and the memory; with
// `idleMs` above 0 it then waits a second for the start to settle and records the CPU time spent
// over `idleMs` of doing nothing.
void WatchFirstFrame(QWidget& window, long long startNs, int idleMs);

// The launcher passes its start time in this environment variable.
long long LauncherStartNs();

}  // namespace rondelo::bench
