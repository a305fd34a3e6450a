// SPDX-License-Identifier: GPL-3.0-or-later
// The running game's end of the instance socket, watched on the user-interface thread. Callers
// are served without ever blocking: one of another user, or one that sends nothing or rubbish, is
// dropped, and only a few are held at once, so a flood of them costs the game neither its
// descriptors nor its time.
#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "InstanceSocket.h"

class QSocketNotifier;

namespace rondelo {

class ShowRequestServer : public QObject {
    Q_OBJECT
public:
    explicit ShowRequestServer(QObject* parent = nullptr);
    ~ShowRequestServer() override;

    // False when no socket could be set up under `name` (InstanceSocketName); the game then
    // runs unreachable.
    bool Listen(const std::string& name);

    // Callers held at once; a new one beyond them drops the oldest.
    static constexpr std::size_t MaxCallers = 8;

signals:
    void showRequested();

private:
    class Caller;
    void AcceptCallers();
    void PauseAccepting(int milliseconds);
    void Admit(int fd);
    void HungUp(Caller* caller);

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<std::unique_ptr<Caller>> callers_;  // oldest first
};

}  // namespace rondelo
