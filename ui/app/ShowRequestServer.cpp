// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShowRequestServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>

#include "InstanceSocket.h"

namespace rondelo {

namespace {

// How long a caller may take to send its request before it is dropped.
constexpr int CallerPatienceMs = 2000;

// One accepted connection: reads at most the request's few bytes, then hangs up.
class Caller : public QObject {
public:
    Caller(int fd, ShowRequestServer* server)
        : QObject(server), fd_(fd), server_(server), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Caller::Read);
        QTimer::singleShot(CallerPatienceMs, this, &Caller::HangUp);
    }
    ~Caller() override {
        notifier_.setEnabled(false);
        close(fd_);
    }

private:
    void Read() {
        const ssize_t count = read(fd_, received_.data() + size_, ShowRequest.size() - size_);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (count <= 0) return HangUp();
        size_ += static_cast<size_t>(count);
        const std::string_view sofar(received_.data(), size_);
        if (!ShowRequest.starts_with(sofar)) return HangUp();
        if (size_ < ShowRequest.size()) return;
        emit server_->showRequested();
        HangUp();
    }
    void HangUp() {
        notifier_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    ShowRequestServer* server_;
    QSocketNotifier notifier_;
    std::array<char, ShowRequest.size()> received_{};
    size_t size_ = 0;
};

}  // namespace

ShowRequestServer::ShowRequestServer(QObject* parent) : QObject(parent) {}

ShowRequestServer::~ShowRequestServer() {
    if (fd_ < 0) return;
    delete notifier_;
    close(fd_);
    RemoveSocketFile(path_.c_str());
}

bool ShowRequestServer::Listen(const sockaddr_un& address) {
    fd_ = ListenForShowRequests(address);
    if (fd_ < 0) return false;
    path_ = address.sun_path;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShowRequestServer::AcceptCallers);
    return true;
}

void ShowRequestServer::AcceptCallers() {
    for (;;) {
        const int caller = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller < 0) {
            if (errno == EINTR) continue;
            return;
        }
        new Caller(caller, this);
    }
}

}  // namespace rondelo
