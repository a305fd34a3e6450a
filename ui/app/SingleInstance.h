// SPDX-License-Identifier: GPL-3.0-or-later
// One running game per player: a lock file in the player's folder decides which start is the
// first; later starts ask the first, over a local socket, to come to the front, and then end.
#pragma once

#include <sys/un.h>

#include <QLockFile>
#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>

namespace rondelo {

class ShowRequestServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const std::filesystem::path& playerDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only game of this player: a lock left by a crashed game does not
    // count, and neither does a folder where no lock can be kept or whose socket path is too
    // long to use (the game then runs unguarded).
    bool TakeLock();
    // Asks the game that holds the lock to come to the front; false when none answered.
    bool AskRunningGameToShow();
    // From now on, later starts reach this game through `showRequested`.
    void Listen();

signals:
    void showRequested();

private:
    QLockFile lock_;
    std::optional<sockaddr_un> address_;
    // Goes before the lock does, so that its socket is never removed under a later game.
    std::unique_ptr<ShowRequestServer> server_;
};

}  // namespace rondelo
