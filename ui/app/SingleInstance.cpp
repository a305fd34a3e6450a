// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

#include "InstanceSocket.h"
#include "ShowRequestServer.h"

namespace rondelo {

namespace {

// Between two calls of a later start: the first game may be between taking its lock and
// listening, or its queue may be full.
constexpr int RetryPauseMs = 25;

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& playerDir, QObject* parent)
    : QObject(parent), lock_(playerDir) {}

SingleInstance::~SingleInstance() = default;

std::string SingleInstance::SocketName() const {
    return lock_.Identity() ? InstanceSocketName(*lock_.Identity()) : std::string();
}

SingleInstance::Start SingleInstance::Begin() {
    switch (lock_.Take()) {
        case FolderLock::Result::Taken:
            return Start::Run;
        case FolderLock::Result::Unusable:
            problem_ = lock_.Problem();
            return Start::Run;
        case FolderLock::Result::HeldByAnother:
            break;
    }
    if (AskRunningGameToShow()) return Start::OtherShown;
    problem_ = "another copy of the game uses " + lock_.Folder().string() + " but does not respond";
    return Start::OtherSilent;
}

bool SingleInstance::AskRunningGameToShow() {
    const std::string name = SocketName();
    const QDeadlineTimer deadline(AnswerPatienceMs);
    for (;;) {
        const int left = static_cast<int>(deadline.remainingTime());
        if (AskToShow(name, std::max(left, 1))) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(std::min<qint64>(RetryPauseMs, deadline.remainingTime()));
    }
}

// Also without a usable lock: later starts then still find this game through the socket.
void SingleInstance::Listen() {
    const std::string name = SocketName();
    if (name.empty()) return;
    server_ = std::make_unique<ShowRequestServer>();
    if (server_->Listen(name)) {
        connect(server_.get(), &ShowRequestServer::showRequested, this,
                &SingleInstance::showRequested);
    }
}

}  // namespace rondelo
