// SPDX-License-Identifier: GPL-3.0-or-later
// One running game per player folder: the folder's lock decides which start is the first; later
// starts ask the first, over the socket named after the folder, to come to the front, and then
// end. Neither the lock nor the socket has a file anything could remove, so there is nothing to
// watch while the game runs.
#pragma once

#include <QObject>
#include <filesystem>
#include <memory>
#include <string>

#include "FolderLock.h"

namespace rondelo {

class ShowRequestServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const std::filesystem::path& playerDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Start {
        Run,          // this start is the game
        OtherShown,   // another game runs and came to the front
        OtherSilent,  // another game holds the folder but did not answer: Problem() says so
    };
    // Takes at most AnswerPatienceMs. A lock that cannot be had at all lets the game run
    // unguarded (Problem() says why), since it could not write its files either.
    Start Begin();
    // After Begin gave Run: from now on, later starts reach this game through `showRequested`.
    void Listen();

    const std::string& Problem() const { return problem_; }
    // The socket later starts call; empty when the folder could not be opened.
    std::string SocketName() const;

    // How long a later start waits for the running game to answer. The first listens right after
    // taking the lock, but answers only once its window is made.
    static constexpr int AnswerPatienceMs = 1200;

signals:
    void showRequested();

private:
    bool AskRunningGameToShow();

    FolderLock lock_;
    std::string problem_;
    std::unique_ptr<ShowRequestServer> server_;
};

}  // namespace rondelo
