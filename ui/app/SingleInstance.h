// One running game per player: a lock file in the player's folder decides which start is the
// first; later starts ask the first, over a local socket, to come to the front, and then end.
#pragma once

#include <QLockFile>
#include <QObject>
#include <filesystem>
#include <memory>

class QLocalServer;

namespace rondelo {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const std::filesystem::path& playerDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only game of this player: a lock left by a crashed game does not
    // count, and neither does a folder where no lock can be kept (the game then runs unguarded).
    bool TakeLock();
    // Asks the game that holds the lock to come to the front; false when none answered.
    bool AskRunningGameToShow();
    // From now on, later starts reach this game through `showRequested`.
    void Listen();

signals:
    void showRequested();

private:
    QLockFile lock_;
    QString serverName_;
    QLocalServer* server_ = nullptr;
};

}  // namespace rondelo
