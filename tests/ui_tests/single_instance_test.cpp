// SPDX-License-Identifier: GPL-3.0-or-later
// One game per player: the lock decides, later starts reach the first one, and nothing found at
// the lock's or the socket's place, nor any number of callers, lets a second copy run or keeps
// a start waiting.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/InstanceLock.h"
#include "app/InstanceSocket.h"
#include "app/ShowRequestServer.h"
#include "app/SingleInstance.h"

namespace rondelo::testing {
namespace {

namespace fs = std::filesystem;
using Start = SingleInstance::Start;

fs::path Folder(const QTemporaryDir& dir) {
    return fs::path(dir.path().toStdString());
}

fs::path PlayerDir(const QTemporaryDir& dir) {
    return Folder(dir) / "player";
}

Start Begin(const fs::path& player, const std::string& runtime = {}) {
    return SingleInstance(player, runtime).Begin();
}

// Runs `steps` in a child process, which must finish within a few seconds: a start that blocks
// shows up as a failure rather than as a hung suite. The child's exit code is the number of the
// first step that failed.
void ExpectChildPasses(const std::function<int()>& steps, const std::string& what) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(steps());
    int status = 0;
    const bool ended =
        QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 10000);
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    EXPECT_TRUE(ended) << what << ": the start blocked";
    EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << what << ": step " << WEXITSTATUS(status) << " failed";
}

// Connects to the socket at `path` and sends `bytes` without waiting; -1 when nobody listens or
// its queue is full.
int Call(const fs::path& path, const std::string& bytes) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    send(fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    return fd;
}

// Run by root, the rest of this process is the unprivileged "nobody", who owns `tree`: root opens
// a file of mode 000 that a player cannot, and the game must meet what a player meets.
bool AsPlayer(const fs::path& tree) {
    if (geteuid() != 0) return true;
    constexpr uid_t nobody = 65534;
    constexpr gid_t nogroup = 65534;
    if (lchown(tree.c_str(), nobody, nogroup) != 0) return false;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tree)) {
        if (lchown(entry.path().c_str(), nobody, nogroup) != 0) return false;
    }
    return setgid(nogroup) == 0 && setuid(nobody) == 0;
}

std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST(SingleInstance, LaterStartsAreRefusedAndReachTheFirst) {
    QTemporaryDir dir;
    SingleInstance first(PlayerDir(dir), {});
    ASSERT_EQ(first.Begin(), Start::Run);
    first.Listen();
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    EXPECT_EQ(Begin(PlayerDir(dir)), Start::OtherShown);
    EXPECT_TRUE(shown.wait(2000));

    // Another player's folder is another game.
    QTemporaryDir otherDir;
    EXPECT_EQ(Begin(PlayerDir(otherDir)), Start::Run);
}

TEST(SingleInstance, ALockLeftByACrashedGameDoesNotBlock) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    const fs::path lock = ChooseInstancePlace(player, {}).lock;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and dies without giving it back.
        InstanceLock held(lock);
        _exit(held.Take() == InstanceLock::Result::Taken ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(Begin(player), Start::Run);
}

// Whatever lies where the lock belongs, a start neither blocks nor gives up, holds the lock, and a
// second start still finds the first. Only a folder with something in it stays; the game then runs
// without the lock, and later starts find it through its socket.
TEST(SingleInstance, NothingAtTheLocksPlaceBlocksAStartOrLetsTwoRun) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
        bool stays;
    } cases[] = {
        {"empty file", [](const fs::path& at) { std::ofstream{at}; }, false},
        {"junk", [](const fs::path& at) { std::ofstream{at} << "\x01junk\n-7\nhost"; }, false},
        {"file nobody may read",
         [](const fs::path& at) {
             std::ofstream{at} << "12";
             chmod(at.c_str(), 0);
         },
         false},
        {"empty folder", [](const fs::path& at) { fs::create_directory(at); }, false},
        {"folder with a file",
         [](const fs::path& at) {
             fs::create_directory(at);
             std::ofstream{at / "kept"};
         },
         true},
        {"dangling link", [](const fs::path& at) { fs::create_symlink("nowhere", at); }, false},
        {"link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         false},
        {"pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }, false},
        {"device", [](const fs::path& at) { mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 5)); },
         false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const fs::path player = PlayerDir(dir);
        const fs::path lock = ChooseInstancePlace(player, {}).lock;
        c.plant(lock);
        if (!fs::exists(fs::symlink_status(lock))) continue;  // a device needs privileges
        ExpectChildPasses(
            [&] {
                if (!AsPlayer(Folder(dir))) return 5;
                SingleInstance first(player, {});
                if (first.Begin() != Start::Run) return 1;
                first.Listen();
                if (Begin(player) != Start::OtherShown) return 2;
                if (fs::is_directory(fs::symlink_status(lock)) != c.stays) return 3;
                const auto held =
                    c.stays ? InstanceLock::Result::Unusable : InstanceLock::Result::HeldByAnother;
                if (InstanceLock(lock).Take() != held) return 4;
                return 0;
            },
            c.name);
    }
}

// A game that holds the lock but cannot be reached (it hangs, or something else sits where its
// socket belongs) is reported by the next start instead of being waited for.
TEST(SingleInstance, AGameThatDoesNotAnswerIsReported) {
    const struct {
        const char* name;
        bool listens;
        std::function<void(const fs::path&)> plant;
    } cases[] = {
        {"not listening", false, [](const fs::path&) {}},
        {"pipe at the socket", true, [](const fs::path& at) { mkfifo(at.c_str(), 0600); }},
        {"folder at the socket", true, [](const fs::path& at) { fs::create_directory(at); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path player = PlayerDir(dir);
        const InstancePlace place = ChooseInstancePlace(player, {});
        fs::create_directories(place.socket.parent_path());
        c.plant(place.socket);
        SingleInstance holder(player, {});
        ASSERT_EQ(holder.Begin(), Start::Run);
        if (c.listens) holder.Listen();
        ExpectChildPasses(
            [&] {
                SingleInstance second(player, {});
                if (second.Begin() != Start::OtherSilent) return 1;
                return second.Problem().find(place.lock.string()) == std::string::npos ? 2 : 0;
            },
            c.name);
        EXPECT_FALSE(fs::is_socket(place.socket));
    }
}

// A lock (or its whole folder) removed under the running game is made again, and a start in
// between is handed to the running game rather than run beside it.
TEST(SingleInstance, ARemovedLockIsTakenAgain) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    const InstancePlace place = ChooseInstancePlace(player, {});
    SingleInstance first(player, {});
    ASSERT_EQ(first.Begin(), Start::Run);
    first.Listen();
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    fs::remove(place.lock);
    EXPECT_EQ(Begin(player), Start::OtherShown);
    EXPECT_TRUE(shown.wait(2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(place.lock); }, 3000));
    InstanceLock probe(place.lock);
    EXPECT_EQ(probe.Take(), InstanceLock::Result::HeldByAnother);

    fs::remove(place.lock);
    fs::remove_all(place.socket.parent_path());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return fs::exists(place.lock) && fs::is_socket(place.socket); }, 3000));
    EXPECT_EQ(Begin(player), Start::OtherShown);
    EXPECT_EQ(probe.Take(), InstanceLock::Result::HeldByAnother);
}

// At its end the game removes its own lock and socket, and nothing that has since taken their
// place.
TEST(SingleInstance, OnlyItsOwnLockAndSocketAreRemoved) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    const InstancePlace place = ChooseInstancePlace(player, {});
    {
        SingleInstance first(player, {});
        ASSERT_EQ(first.Begin(), Start::Run);
        first.Listen();
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(place.lock)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(place.socket)));

    auto first = std::make_unique<SingleInstance>(player, std::string());
    ASSERT_EQ(first->Begin(), Start::Run);
    first->Listen();
    fs::rename(place.lock, Folder(dir) / "moved.lock");
    fs::rename(place.socket, Folder(dir) / "moved.socket");
    std::ofstream(place.lock) << "another game's";
    ShowRequestServer other(place.socket);
    ASSERT_TRUE(other.Listen(false));
    first.reset();
    EXPECT_TRUE(fs::is_regular_file(place.lock));
    EXPECT_TRUE(other.StillListening());
}

// The socket's address cannot hold a long path; the game is guarded all the same.
TEST(SingleInstance, ALongPlayerFolderStillHoldsOneCopy) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir) / std::string(60, 'p') / std::string(60, 'q');
    ASSERT_GT(ChooseInstancePlace(player, {}).socket.native().size(),
              sizeof(sockaddr_un::sun_path));
    SingleInstance first(player, {});
    ASSERT_EQ(first.Begin(), Start::Run);
    first.Listen();
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    EXPECT_TRUE(fs::is_socket(first.Place().socket));

    EXPECT_EQ(Begin(player), Start::OtherShown);
    EXPECT_TRUE(shown.wait(2000));
}

fs::path FolderWithMode(const fs::path& at, mode_t mode) {
    fs::create_directory(at);
    chmod(at.c_str(), mode);
    return at;
}

// Lock and socket go to the player's run-time folder only when it and the game's folder in it
// are private to the player; otherwise they stay in the player folder.
TEST(SingleInstance, TheRuntimeFolderIsUsedOnlyWhenPrivate) {
    const struct {
        const char* name;
        std::function<std::string(const fs::path&)> prepare;  // gives XDG_RUNTIME_DIR
        bool used;
    } cases[] = {
        {"private", [](const fs::path& at) { return FolderWithMode(at, 0700).string(); }, true},
        {"open to others", [](const fs::path& at) { return FolderWithMode(at, 0755).string(); },
         false},
        {"its rondelo folder open to others",
         [](const fs::path& at) {
             FolderWithMode(FolderWithMode(at, 0700) / "rondelo", 0777);
             return at.string();
         },
         false},
        {"its rondelo folder a link",
         [](const fs::path& at) {
             fs::create_directory_symlink(FolderWithMode(at.parent_path() / "elsewhere", 0700),
                                          FolderWithMode(at, 0700) / "rondelo");
             return at.string();
         },
         false},
        {"relative", [](const fs::path&) { return std::string("run"); }, false},
        {"missing", [](const fs::path& at) { return at.string(); }, false},
        {"unset", [](const fs::path&) { return std::string(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path player = PlayerDir(dir);
        const std::string runtime = c.prepare(Folder(dir) / "run");
        SingleInstance first(player, runtime);
        ASSERT_EQ(first.Begin(), Start::Run);
        first.Listen();
        const fs::path folder = c.used ? Folder(dir) / "run" / "rondelo" : player;
        EXPECT_EQ(first.Place().lock.parent_path(), folder);
        EXPECT_TRUE(fs::is_regular_file(first.Place().lock));
        EXPECT_TRUE(fs::is_socket(first.Place().socket));
        EXPECT_EQ(fs::exists(player / "rondelo.lock"), !c.used);
        EXPECT_EQ(Begin(player, runtime), Start::OtherShown);
        // Each player folder has its own game there too.
        QTemporaryDir otherDir;
        EXPECT_EQ(Begin(PlayerDir(otherDir), runtime), Start::Run);
    }
}

// Callers that send nothing, rubbish, half a request or a flood neither raise the game nor keep
// a real request from getting through.
TEST(SingleInstance, StrayCallersAreIgnored) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    SingleInstance first(player, {});
    ASSERT_EQ(first.Begin(), Start::Run);
    first.Listen();
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    std::vector<int> callers;
    for (const std::string& bytes : {std::string(), std::string("sh"), std::string("SHOW\n"),
                                     std::string("\0show\n", 6), std::string(1 << 20, 'x')}) {
        callers.push_back(Call(first.Place().socket, bytes));
        ASSERT_GE(callers.back(), 0);
    }
    close(Call(first.Place().socket, "show"));
    EXPECT_FALSE(shown.wait(300));

    EXPECT_EQ(Begin(player), Start::OtherShown);
    EXPECT_TRUE(shown.wait(2000));
    EXPECT_EQ(shown.count(), 1);

    // The silent ones are hung up on before long.
    char byte = 0;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return recv(callers.front(), &byte, 1, MSG_DONTWAIT) == 0; }, 5000));
    for (const int fd : callers) close(fd);
}

// A hundred callers that hold their connections open cost the game a handful of descriptors, and
// a real start still gets through.
TEST(SingleInstance, AFloodOfCallersHoldsOnlyAFewConnections) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    SingleInstance first(player, {});
    ASSERT_EQ(first.Begin(), Start::Run);
    first.Listen();
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    const std::size_t before = OpenDescriptors();

    std::vector<int> flood;
    QDeadlineTimer deadline(5000);
    while (flood.size() < 100 && !deadline.hasExpired()) {
        const int fd = Call(first.Place().socket, {});
        if (fd >= 0) {
            flood.push_back(fd);
        } else {
            QTest::qWait(5);  // its queue is full: the game takes the next few in its own time
        }
    }
    QTest::qWait(200);
    ASSERT_GT(flood.size(), 2 * ShowRequestServer::MaxCallers);
    EXPECT_LE(OpenDescriptors() - before - flood.size(), ShowRequestServer::MaxCallers);

    EXPECT_EQ(Begin(player), Start::OtherShown);
    EXPECT_TRUE(shown.wait(2000));
    for (const int fd : flood) close(fd);
}

// Another file where the socket belongs is left alone; the game starts anyway.
TEST(SingleInstance, AFileInTheSocketsPlaceIsKept) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    const fs::path socketPath = ChooseInstancePlace(player, {}).socket;
    fs::create_directories(socketPath.parent_path());
    std::ofstream(socketPath) << "precious";

    SingleInstance first(player, {});
    ASSERT_EQ(first.Begin(), Start::Run);
    first.Listen();

    std::ifstream kept(socketPath);
    const std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, "precious");
}

}  // namespace
}  // namespace rondelo::testing
