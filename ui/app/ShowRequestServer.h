// SPDX-License-Identifier: GPL-3.0-or-later
// The running game's end of the instance socket, watched on the user-interface thread. Callers
// are served without ever blocking: one that sends nothing or rubbish is dropped, and only a few
// are held at once, so a flood of them costs the game neither its descriptors nor its time.
#pragma once

#include <QObject>
#include <filesystem>
#include <memory>
#include <vector>

#include "InstanceSocket.h"

class QSocketNotifier;

namespace rondelo {

class ShowRequestServer : public QObject {
    Q_OBJECT
public:
    explicit ShowRequestServer(const std::filesystem::path& socketPath, QObject* parent = nullptr);
    ~ShowRequestServer() override;

    // False when no socket could be set up; the game then runs unreachable. `makeFolder` makes
    // the socket's folder, private to the player, first.
    bool Listen(bool makeFolder);
    // The socket at the path is still this server's.
    bool StillListening() const { return fd_ >= 0 && place_.StillOurs(); }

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

    SocketPlace place_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<std::unique_ptr<Caller>> callers_;  // oldest first
};

}  // namespace rondelo
