// SPDX-License-Identifier: GPL-3.0-or-later
// The five animation timers of a turn as precise Qt timers that hand their ticks to the engine.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "Game.h"

class QTimer;

namespace rondelo {

class AnimationTimers : public QObject {
    Q_OBJECT
public:
    // With `run` false no timer ever starts: the ticks then come by hand.
    AnimationTimers(std::function<void(Timer)> onTick, bool run, QObject* parent);

    void Switch(Timer timer, bool on);
    bool Running(Timer timer) const;

private:
    std::array<QTimer*, TimerCount> timers_{};
    bool run_;
};

}  // namespace rondelo
