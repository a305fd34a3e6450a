// SPDX-License-Identifier: GPL-3.0-or-later
// One running game per player folder: a lock decides which start is the first; later starts ask
// the first, over a local socket, to come to the front, and then end. Lock and socket live in
// the player's run-time folder when there is a usable one, else in the player folder itself.
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "InstanceLock.h"

namespace rondelo {

class ShowRequestServer;

// Where the lock and the socket of the game of `playerDir` live. `runtimeDir` is the value of
// XDG_RUNTIME_DIR, used only when it is an absolute folder private to this user (and the same
// holds for its "rondelo" folder, made here when missing).
struct InstancePlace {
    std::filesystem::path lock;
    std::filesystem::path socket;
    bool socketFolderIsOurs;  // the socket's folder is made and kept private by the game
};
InstancePlace ChooseInstancePlace(const std::filesystem::path& playerDir,
                                  const std::string& runtimeDir);

class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance(const std::filesystem::path& playerDir, const std::string& runtimeDir,
                   QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Start {
        Run,          // this start is the game
        OtherShown,   // another game runs and was asked to come to the front
        OtherSilent,  // another game holds the lock but did not answer: Problem() says so
    };
    // Takes well under a second. A lock that cannot be kept at all lets the game run
    // unguarded (Problem() says why), since it could not write its files either.
    Start Begin();
    // After Begin gave Run: from now on, later starts reach this game through `showRequested`,
    // and a lock or socket removed under the running game is made again.
    void Listen();

    const std::string& Problem() const { return problem_; }
    const InstancePlace& Place() const { return place_; }

signals:
    void showRequested();

private:
    bool AskRunningGameToShow(int patienceMs);
    void StartServer();
    void Watch();

    InstancePlace place_;
    InstanceLock lock_;
    std::string problem_;
    QTimer watch_;
    // Goes before the lock does, so that its socket is never left behind a later game's lock.
    std::unique_ptr<ShowRequestServer> server_;
};

}  // namespace rondelo
