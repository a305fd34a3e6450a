// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QThread>

#include "GameFolders.h"
#include "InstanceSocket.h"
#include "ShowRequestServer.h"

namespace rondelo {

namespace {

QString LockPath(const std::filesystem::path& playerDir) {
    return QString::fromStdString((playerDir / "rondelo.lock").string());
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& playerDir, QObject* parent)
    : QObject(parent), lock_(LockPath(playerDir)), address_(InstanceSocketAddress(playerDir)) {
    CreateFolderOnFirstNeed(playerDir);
    // The lock is held for the whole game: only a dead owner makes it stale, never its age.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TakeLock() {
    // A later start could never reach this game, so there is no point in keeping it out.
    if (!address_) return true;
    return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
}

// The first game may still be starting: its socket comes up right after its window.
bool SingleInstance::AskRunningGameToShow() {
    if (!address_) return false;
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (SendShowRequest(*address_)) return true;
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::Listen() {
    // Without the lock the socket at this path may belong to another game.
    if (!address_ || !lock_.isLocked()) return;
    server_ = std::make_unique<ShowRequestServer>();
    if (!server_->Listen(*address_)) return;
    connect(server_.get(), &ShowRequestServer::showRequested, this, &SingleInstance::showRequested);
}

}  // namespace rondelo
