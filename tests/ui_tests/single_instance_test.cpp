// SPDX-License-Identifier: GPL-3.0-or-later
// One game per player: the lock decides, later starts reach the first one, a crashed game's
// lock does not count.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/InstanceSocket.h"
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

// Connects to the running game and sends `bytes` without waiting; -1 when nobody listens.
int Call(const std::filesystem::path& player, const std::string& bytes) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = *InstanceSocketAddress(player);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    send(fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    return fd;
}

// Callers that send nothing, rubbish, half a request or a flood neither raise the game nor keep
// a real request from getting through.
TEST(SingleInstance, StrayCallersAreIgnored) {
    QTemporaryDir dir;
    const std::filesystem::path player = PlayerDir(dir);
    SingleInstance first(player);
    ASSERT_TRUE(first.TakeLock());
    first.Listen();
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    std::vector<int> callers;
    for (const std::string& bytes : {std::string(), std::string("sh"), std::string("SHOW\n"),
                                     std::string("\0show\n", 6), std::string(1 << 20, 'x')}) {
        callers.push_back(Call(player, bytes));
        ASSERT_GE(callers.back(), 0);
    }
    close(Call(player, "show"));
    EXPECT_FALSE(shown.wait(300));

    SingleInstance second(player);
    EXPECT_TRUE(second.AskRunningGameToShow());
    EXPECT_TRUE(shown.wait(2000));
    EXPECT_EQ(shown.count(), 1);

    // The silent ones are hung up on before long.
    char byte = 0;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return recv(callers.front(), &byte, 1, MSG_DONTWAIT) == 0; }, 5000));
    for (const int fd : callers) close(fd);
}

// Another file where the socket belongs is left alone; the game starts anyway.
TEST(SingleInstance, AFileInTheSocketsPlaceIsKept) {
    QTemporaryDir dir;
    const std::filesystem::path player = PlayerDir(dir);
    const std::filesystem::path socketPath = InstanceSocketPath(player);
    std::filesystem::create_directories(socketPath.parent_path());
    std::ofstream(socketPath) << "precious";

    SingleInstance first(player);
    ASSERT_TRUE(first.TakeLock());
    first.Listen();

    std::ifstream kept(socketPath);
    const std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, "precious");
}

// A socket path too long for an address is never cut short: both starts run unguarded and no
// socket appears anywhere.
TEST(SingleInstance, ASocketPathTooLongLeavesTheGameUnguarded) {
    QTemporaryDir dir;
    const std::filesystem::path player = PlayerDir(dir) / std::string(120, 'p');
    ASSERT_FALSE(InstanceSocketAddress(player));

    SingleInstance first(player);
    ASSERT_TRUE(first.TakeLock());
    first.Listen();
    SingleInstance second(player);
    EXPECT_TRUE(second.TakeLock());

    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(dir.path().toStdString())) {
        EXPECT_FALSE(entry.is_socket()) << entry.path();
    }
}

}  // namespace
}  // namespace rondelo::testing
