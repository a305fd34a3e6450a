// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShowRequestServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>

namespace rondelo {

namespace {

// How long a caller may take to send its request before it is dropped.
constexpr int CallerPatienceMs = 2000;
// Callers taken in one turn of the event loop. A turn that finds the queue full (it holds
// ListenQueueLength) meets a flood, never a real start: the socket is then left alone for a
// while, so that the flood costs the game next to nothing.
constexpr int AcceptsPerTurn = 16;
constexpr int PauseAfterFloodMs = 100;
// Out of descriptors, the listening socket stays readable; it is left alone for a while too.
constexpr int PauseWhenOutOfDescriptorsMs = 200;

}  // namespace

// One accepted connection: reads at most the request's few bytes, answers once the game is in
// front, then hangs up.
class ShowRequestServer::Caller : public QObject {
public:
    Caller(int fd, ShowRequestServer* server)
        : fd_(fd), server_(server), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Caller::Read);
        QTimer::singleShot(CallerPatienceMs, this, [this] { server_->HungUp(this); });
    }
    ~Caller() override {
        notifier_.setEnabled(false);
        close(fd_);
    }

    // True while the request may still come.
    bool Read() {
        const ssize_t count = read(fd_, received_.data() + size_, ShowRequest.size() - size_);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return true;
        if (count > 0) size_ += static_cast<size_t>(count);
        const std::string_view sofar(received_.data(), size_);
        const bool complete = sofar == ShowRequest;
        if (count > 0 && !complete && ShowRequest.starts_with(sofar)) return true;
        if (complete) {
            emit server_->showRequested();
            send(fd_, ShownAnswer.data(), ShownAnswer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        notifier_.setEnabled(false);
        // Last: hanging up deletes this caller.
        server_->HungUp(this);
        return false;
    }

private:
    int fd_;
    ShowRequestServer* server_;
    QSocketNotifier notifier_;
    std::array<char, ShowRequest.size()> received_{};
    size_t size_ = 0;
};

ShowRequestServer::ShowRequestServer(QObject* parent) : QObject(parent) {}

ShowRequestServer::~ShowRequestServer() {
    callers_.clear();
    if (fd_ < 0) return;
    delete notifier_;
    close(fd_);
}

bool ShowRequestServer::Listen(const std::string& name) {
    fd_ = ListenAt(name);
    if (fd_ < 0) return false;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShowRequestServer::AcceptCallers);
    return true;
}

void ShowRequestServer::AcceptCallers() {
    int taken = 0;
    while (taken < AcceptsPerTurn) {
        const int caller = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller >= 0) {
            ++taken;
            Admit(caller);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            return PauseAccepting(PauseWhenOutOfDescriptorsMs);
        }
        break;
    }
    if (taken >= ListenQueueLength) PauseAccepting(PauseAfterFloodMs);
}

void ShowRequestServer::PauseAccepting(int milliseconds) {
    notifier_->setEnabled(false);
    QTimer::singleShot(milliseconds, notifier_,
                       [notifier = notifier_] { notifier->setEnabled(true); });
}

void ShowRequestServer::Admit(int fd) {
    if (!PeerIsThisUser(fd)) {
        close(fd);
        return;
    }
    auto caller = std::make_unique<Caller>(fd, this);
    Caller* raw = caller.get();
    callers_.push_back(std::move(caller));
    // A real start sends its request as it connects, so most callers are done at once.
    if (!raw->Read()) return;
    if (callers_.size() > MaxCallers) HungUp(callers_.front().get());
}

void ShowRequestServer::HungUp(Caller* caller) {
    const auto it =
        std::ranges::find_if(callers_, [caller](const auto& c) { return c.get() == caller; });
    if (it == callers_.end()) return;
    // Not deleted while one of its own handlers runs; the server still owns it till then.
    Caller* leaving = it->release();
    leaving->setParent(this);
    leaving->deleteLater();
    callers_.erase(it);
}

}  // namespace rondelo
