// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the programs measured with an environment of their own, and ends them.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace rondelo::bench {

struct Program {
    std::string name;  // as the table shows it
    std::string path;
    std::vector<std::string> arguments;
};

// Variables set for the program on top of the bench's own environment; an empty value removes
// the variable.
using Environment = std::vector<std::pair<std::string, std::string>>;

// -1 when the process could not be made; a program that cannot be run ends at once.
pid_t Start(const Program& program, const Environment& environment);

// Asks the process to end as a desktop would, and kills it when it has not within a few seconds.
void Stop(pid_t pid);

}  // namespace rondelo::bench
