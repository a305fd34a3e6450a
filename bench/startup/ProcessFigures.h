// SPDX-License-Identifier: GPL-3.0-or-later
// What a running process costs, read from /proc: memory, threads, libraries and CPU.
#pragma once

#include <sys/types.h>

namespace rondelo::bench {

struct ProcessFigures {
    long rssKb = -1;  // resident
    long pssKb = -1;  // proportional: each shared page divided among the processes sharing it
    int threads = -1;
    int libraries = -1;  // shared objects mapped
};

// The CPU time of all of a process's threads, and how many times any of them was given the CPU:
// a process that sleeps until something happens is given it no time at all.
struct CpuUse {
    long long ns = 0;
    long long wakeUps = 0;
};

ProcessFigures ReadProcessFigures(pid_t pid);
CpuUse ReadCpuUse(pid_t pid);

}  // namespace rondelo::bench
