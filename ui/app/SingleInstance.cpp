// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cinttypes>
#include <cstdio>

#include "GameFolders.h"
#include "InstanceSocket.h"
#include "ShowRequestServer.h"

namespace rondelo {

namespace fs = std::filesystem;

namespace {

// How long a second start waits for the first to answer: the first listens right after taking
// the lock, so only a game that is stuck or gone takes this long. With the program's own start
// the player hears within a second.
constexpr int AnswerPatienceMs = 600;
// How long a game that runs without its lock may take to accept the call.
constexpr int RunningWithoutLockPatienceMs = 300;
constexpr int WatchIntervalMs = 1000;

bool IsPrivateFolderOfOurs(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// The run-time folder is followed if it is a link (systems make it one); the game's folder in it
// must be a real folder of its own.
bool UsableRuntimeFolder(const fs::path& runtime) {
    struct stat info {};
    if (!runtime.is_absolute() || stat(runtime.c_str(), &info) != 0 ||
        !IsPrivateFolderOfOurs(info)) {
        return false;
    }
    const fs::path ours = runtime / "rondelo";
    if (mkdir(ours.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return lstat(ours.c_str(), &info) == 0 && IsPrivateFolderOfOurs(info);
}

// One name per player folder, so that games of different folders do not keep each other out.
std::string PlayerKey(const fs::path& playerDir) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::absolute(playerDir, ec), ec);
    if (canonical.empty()) canonical = playerDir;
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : canonical.native()) hash = (hash ^ c) * 1099511628211ull;
    char key[32];
    std::snprintf(key, sizeof key, "player-%016" PRIx64, hash);
    return key;
}

}  // namespace

InstancePlace ChooseInstancePlace(const fs::path& playerDir, const std::string& runtimeDir) {
    if (!runtimeDir.empty() && UsableRuntimeFolder(runtimeDir)) {
        const fs::path folder = fs::path(runtimeDir) / "rondelo";
        const std::string key = PlayerKey(playerDir);
        return {folder / (key + ".lock"), folder / (key + ".socket"), false};
    }
    CreateFolderOnFirstNeed(playerDir);
    return {playerDir / "rondelo.lock", playerDir / ".instance" / "socket", true};
}

SingleInstance::SingleInstance(const fs::path& playerDir, const std::string& runtimeDir,
                               QObject* parent)
    : QObject(parent), place_(ChooseInstancePlace(playerDir, runtimeDir)), lock_(place_.lock) {
    watch_.setInterval(WatchIntervalMs);
    connect(&watch_, &QTimer::timeout, this, &SingleInstance::Watch);
}

SingleInstance::~SingleInstance() {
    server_.reset();
}

SingleInstance::Start SingleInstance::Begin() {
    // Whoever got the lock asks once all the same: a game whose own lock was removed under it
    // still answers, and it is the one that runs.
    switch (lock_.Take()) {
        case InstanceLock::Result::Taken:
            if (!SendShowRequest(place_.socket, RunningWithoutLockPatienceMs)) return Start::Run;
            lock_.Release();
            return Start::OtherShown;
        case InstanceLock::Result::Unusable:
            if (SendShowRequest(place_.socket, RunningWithoutLockPatienceMs)) {
                return Start::OtherShown;
            }
            problem_ = lock_.Problem();
            return Start::Run;
        case InstanceLock::Result::HeldByAnother:
            break;
    }
    if (AskRunningGameToShow(AnswerPatienceMs)) return Start::OtherShown;
    problem_ = "another copy of the game holds " + place_.lock.string() +
               " but does not answer at " + place_.socket.string();
    return Start::OtherSilent;
}

// The first game may be between taking its lock and listening, or too busy to take the call at
// once: it is tried again until the patience runs out.
bool SingleInstance::AskRunningGameToShow(int patienceMs) {
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        const int left = static_cast<int>(deadline.remainingTime());
        if (SendShowRequest(place_.socket, std::max(left, 1))) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(std::min<qint64>(50, deadline.remainingTime()));
    }
}

// Also without a usable lock: later starts then still find this game through the socket.
void SingleInstance::Listen() {
    StartServer();
    watch_.start();
}

void SingleInstance::StartServer() {
    server_ = std::make_unique<ShowRequestServer>(place_.socket);
    if (!server_->Listen(place_.socketFolderIsOurs)) return;
    connect(server_.get(), &ShowRequestServer::showRequested, this, &SingleInstance::showRequested);
}

// Someone removed the lock or the socket (a cleaning tool, a user): without this, the next start
// would run beside this game.
void SingleInstance::Watch() {
    if (lock_.Take() == InstanceLock::Result::HeldByAnother) return;
    if (!server_ || !server_->StillListening()) StartServer();
}

}  // namespace rondelo
