// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationTimers.h"

#include <QTimer>

namespace rondelo {

// Creates one precise timer per Timer, owned by this object. Each lambda captures its own Timer
// value, so `onTick` learns which timer fired.
AnimationTimers::AnimationTimers(std::function<void(Timer)> onTick, bool run, QObject* parent)
    : QObject(parent), run_(run) {
    for (int i = 0; i < TimerCount; ++i) {
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(TimerIntervalMs[i]);
        connect(timer, &QTimer::timeout, this,
                [onTick, which = static_cast<Timer>(i)] { onTick(which); });
        timers_[i] = timer;
    }
}

// With `run_` false, this only ever stops timers, so Running reports false for every timer.
void AnimationTimers::Switch(Timer timer, bool on) {
    QTimer* t = timers_[static_cast<int>(timer)];
    // A timer switched on again while it runs keeps its rhythm.
    if (!on || !run_) {
        t->stop();
    } else if (!t->isActive()) {
        t->start();
    }
}

bool AnimationTimers::Running(Timer timer) const {
    return timers_[static_cast<int>(timer)]->isActive();
}

}  // namespace rondelo
