// One game per player: the lock decides, later starts reach the first one, a crashed game's
// lock does not count.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <filesystem>

#include "app/SingleInstance.h"

namespace rondelo::testing {
namespace {

std::filesystem::path PlayerDir(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString()) / "player";
}

TEST(SingleInstance, LaterStartsAreRefusedAndReachTheFirst) {
    QTemporaryDir dir;
    SingleInstance first(PlayerDir(dir));
    ASSERT_TRUE(first.TakeLock());
    first.Listen();
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    SingleInstance second(PlayerDir(dir));
    EXPECT_FALSE(second.TakeLock());
    EXPECT_TRUE(second.AskRunningGameToShow());
    EXPECT_TRUE(shown.wait(2000));

    // Another player's folder is another game.
    QTemporaryDir otherDir;
    SingleInstance other(PlayerDir(otherDir));
    EXPECT_TRUE(other.TakeLock());
}

TEST(SingleInstance, ALockLeftByACrashedGameDoesNotBlock) {
    QTemporaryDir dir;
    const std::filesystem::path player = PlayerDir(dir);
    std::filesystem::create_directories(player);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and dies without giving it back.
        QLockFile lock(QString::fromStdString((player / "rondelo.lock").string()));
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(std::filesystem::exists(player / "rondelo.lock"));

    SingleInstance next(player);
    EXPECT_TRUE(next.TakeLock());
}

TEST(SingleInstance, NoAnswerWhenNobodyListens) {
    QTemporaryDir dir;
    SingleInstance holder(PlayerDir(dir));
    ASSERT_TRUE(holder.TakeLock());
    SingleInstance second(PlayerDir(dir));
    EXPECT_FALSE(second.TakeLock());
    EXPECT_FALSE(second.AskRunningGameToShow());
}

}  // namespace
}  // namespace rondelo::testing
