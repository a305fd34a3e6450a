// SPDX-License-Identifier: GPL-3.0-or-later
// Reports, from inside a program, when its window first reached the screen and what it cost.
// Prints one line to stdout: "map_us=N frame_us=N rss_kb=N hwm_kb=N threads=N idle_cpu_ms=N",
// then quits.
#pragma once

#include <QWidget>

namespace rondelo::bench {

// Watches `window` (before it is shown). It records the time since `startNs` (CLOCK_MONOTONIC,
// taken by the launcher just before exec) at which the window is first exposed (mapped) and at
// which that first frame has been painted, and the memory at that point; with
// `idleMs` above 0 it then waits a second for the start to settle and records the CPU time spent
// over `idleMs` of doing nothing.
void WatchFirstFrame(QWidget& window, long long startNs, int idleMs);

// The launcher passes its start time in this environment variable.
long long LauncherStartNs();

}  // namespace rondelo::bench
