// SPDX-License-Identifier: GPL-3.0-or-later
// Memory the game needs was refused where Qt gives no exception of its own: a picture came back
// empty, a painter could not start on the window. Thrown as a std::bad_alloc, which the program
// reports to the player and ends on (see ui/app/ShortageReport.h), rather than go on with a
// black window.
#pragma once

#include <sys/mman.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <new>

namespace rondelo {

class MemoryShortage : public std::bad_alloc {
public:
    // Made without allocating: `what` says what could not be done, `name` of what.
    explicit MemoryShortage(const char* what, const char* name = "") {
        std::snprintf(what_.data(), what_.size(), "%s%s%s", what, *name ? " " : "", name);
    }
    const char* what() const noexcept override { return what_.data(); }

private:
    std::array<char, 96> what_{};
};

// For work Qt does on memory it cannot be refused (it crashes instead): the memory is asked for
// first and given back at once, so a shortage is told before Qt meets it. It is asked of the
// system, not of malloc: a large block freed raises malloc's threshold for asking the system, and
// the heap would then keep that much more for the rest of the run.
inline void RequireMemory(std::size_t bytes, const char* what) {
    if (bytes == 0) return;
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) throw MemoryShortage(what);
    munmap(room, bytes);
}

}  // namespace rondelo
