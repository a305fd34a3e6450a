// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessFigures.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace rondelo::bench {

namespace {

namespace fs = std::filesystem;

fs::path ProcFolder(pid_t pid) {
    return fs::path("/proc") / std::to_string(pid);
}

// The value of "Field:   123 kB" in a /proc file of such lines.
long FieldKb(const fs::path& file, const std::string& field) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

int LibraryCount(pid_t pid) {
    std::ifstream maps(ProcFolder(pid) / "maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos) libraries.insert(path);
    }
    return int(libraries.size());
}

// The folders of the process's threads.
std::vector<fs::path> Tasks(pid_t pid) {
    std::vector<fs::path> tasks;
    std::error_code error;
    for (fs::directory_iterator it(ProcFolder(pid) / "task", error), end; !error && it != end;
         it.increment(error)) {
        tasks.push_back(it->path());
    }
    return tasks;
}

}  // namespace

ProcessFigures ReadProcessFigures(pid_t pid) {
    const fs::path rollup = ProcFolder(pid) / "smaps_rollup";
    return {FieldKb(rollup, "Rss"), FieldKb(rollup, "Pss"), int(Tasks(pid).size()),
            LibraryCount(pid)};
}

// Each thread's schedstat holds its time on the CPU in ns, its time waiting for one, and the
// number of times it ran.
CpuUse ReadCpuUse(pid_t pid) {
    CpuUse use;
    for (const fs::path& task : Tasks(pid)) {
        std::ifstream stat(task / "schedstat");
        long long ns = 0, waited = 0, runs = 0;
        if (stat >> ns >> waited >> runs) {
            use.ns += ns;
            use.wakeUps += runs;
        }
    }
    return use;
}

}  // namespace rondelo::bench
