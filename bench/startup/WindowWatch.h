// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the X display for the window of a process that is starting: when the display server
// maps it, and when the first picture is drawn into it. Seen from outside, so the program measured
// is the game exactly as a player starts it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace rondelo::bench {

struct WindowMoments {
    long long mappedNs = -1;  // CLOCK_MONOTONIC; -1 when it did not happen in time
    long long drawnNs = -1;
};

class WindowWatch {
public:
    // Connects to $DISPLAY; Problem() says why when that or the DAMAGE extension is missing.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    const std::string& Problem() const { return problem_; }

    // Call before starting the process, so that its window is seen from its creation on. Then
    // WaitFor waits until the process's top-level window has been mapped and drawn into, the
    // process has ended, or `deadlineNs` has passed.
    void Arm();
    WindowMoments WaitFor(pid_t pid, long long deadlineNs);

private:
    bool OwnedBy(uint32_t window, pid_t pid);
    void Forget();

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    uint32_t pidAtom_ = 0;
    uint8_t damageEvent_ = 0;
    std::string problem_;
    // The top-level windows created since Arm, each with the damage object that reports its
    // first drawing.
    struct Watched {
        uint32_t window;
        uint32_t damage;
    };
    std::vector<Watched> watched_;
};

}  // namespace rondelo::bench
