// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowWatch.h"

#include <poll.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace rondelo::bench {

namespace {

// CLOCK_MONOTONIC in nanoseconds, as WindowMoments holds it: 3 s and 250 ns read as 3000000250.
long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Frees an xcb reply with free() when the pointer leaves scope; a failed request gives a null
// reply and so an empty pointer.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
    return {reply, &std::free};
}

}  // namespace

WindowWatch::WindowWatch() {
    connection_ = xcb_connect(nullptr, nullptr);
    // On failure problem_ is set, so WaitFor returns at once with nothing seen.
    if (xcb_connection_has_error(connection_)) {
        problem_ = "cannot connect to the X display";
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) {
        problem_ = "the X display has no DAMAGE extension";
        return;
    }
    // WaitFor recognises a damage notification as damageEvent_ plus XCB_DAMAGE_NOTIFY.
    damageEvent_ = damage->first_event;
    // DAMAGE expects a version query before its other requests; the reply is freed unread.
    Owned(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, 1), nullptr));
    // 11 is the length of the name; a failed reply leaves pidAtom_ at 0.
    const auto atom = Owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, 11, "_NET_WM_PID"), nullptr));
    pidAtom_ = atom ? atom->atom : 0;
    // Creations and mappings of the root's children: the top-level windows of every client.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

WindowWatch::~WindowWatch() {
    Forget();
    xcb_disconnect(connection_);
}

void WindowWatch::Forget() {
    for (const Watched& window : watched_) xcb_damage_destroy(connection_, window.damage);
    watched_.clear();
    xcb_flush(connection_);
}

void WindowWatch::Arm() {
    Forget();
    // Whatever happened before this start belongs to another one.
    while (auto* event = xcb_poll_for_event(connection_)) std::free(event);
}

bool WindowWatch::OwnedBy(uint32_t window, pid_t pid) {
    const auto reply = Owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // The value length is in bytes, so 4 means exactly one 32-bit value; a window without
    // _NET_WM_PID yields false. Each call waits for the server's answer.
    return reply && xcb_get_property_value_length(reply.get()) == 4 &&
           *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == uint32_t(pid);
}

WindowMoments WindowWatch::WaitFor(pid_t pid, long long deadlineNs) {
    WindowMoments moments;
    uint32_t mapped = 0;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (moments.drawnNs < 0 && problem_.empty()) {
        const long long left = deadlineNs - MonotonicNs();
        // With WNOHANG, waitpid gives nonzero once the child has ended (reaping it) or cannot be
        // waited for; either one ends the wait.
        if (left <= 0 || waitpid(pid, nullptr, WNOHANG) != 0) break;
        xcb_generic_event_t* event = xcb_poll_for_event(connection_);
        if (!event) {
            if (xcb_connection_has_error(connection_)) problem_ = "lost the X display";
            // Waits for input for at most the milliseconds left, rounded up and capped at 100, so
            // the deadline and the process are rechecked often: 2.4 ms left waits 3 ms, 5 s left
            // waits 100 ms.
            poll(&fd, 1, int(std::min(left / 1000000 + 1, 100LL)));
            continue;
        }
        const long long now = MonotonicNs();
        // The top bit marks events sent by other clients, so it is masked off to match those too.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (!created->override_redirect) {
                // The damage object exists from the window's creation; NON_EMPTY reports when the
                // damaged area stops being empty, and since nothing here empties it, that happens
                // only once.
                const uint32_t damage = xcb_generate_id(connection_);
                xcb_damage_create(connection_, damage, created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
                watched_.push_back({created->window, damage});
            }
        } else if (type == XCB_MAP_NOTIFY && !mapped) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect && OwnedBy(map->window, pid)) {
                mapped = map->window;
                moments.mappedNs = now;
            }
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY && mapped) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            // The time is when the event was read off the queue, not when the server drew.
            if (damage->drawable == mapped) moments.drawnNs = now;
        }
        std::free(event);
    }
    return moments;
}

}  // namespace rondelo::bench
