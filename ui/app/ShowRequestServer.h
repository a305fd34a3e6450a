// SPDX-License-Identifier: GPL-3.0-or-later
// The running game's end of the instance socket, watched on the user-interface thread. Callers
// are served without ever blocking: one that sends nothing or rubbish is dropped.
#pragma once

#include <sys/un.h>

#include <QObject>
#include <string>

class QSocketNotifier;

namespace rondelo {

class ShowRequestServer : public QObject {
    Q_OBJECT
public:
    explicit ShowRequestServer(QObject* parent = nullptr);
    ~ShowRequestServer() override;

    // False when no socket could be set up at `address`; the game then runs unreachable.
    bool Listen(const sockaddr_un& address);

signals:
    void showRequested();

private:
    void AcceptCallers();

    int fd_ = -1;
    std::string path_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace rondelo
