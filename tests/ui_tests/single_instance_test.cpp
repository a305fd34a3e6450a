// SPDX-License-Identifier: GPL-3.0-or-later
// One game per player folder: the folder's lock decides, whatever path leads to the folder; later
// starts reach the first one, and hear nothing from a first one that cannot answer; nothing found
// at the stand-in lock file's place, nor any number or kind of callers, lets a second copy run or
// keeps a start waiting. Every test works in folders of its own, so runs beside it never meet it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "app/FolderLock.h"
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

Start Begin(const fs::path& player) {
    return SingleInstance(player).Begin();
}

// A later start in a child process of its own: the first game answers from this process's event
// loop, which runs meanwhile.
Start LaterStart(const fs::path& player) {
    const pid_t child = fork();
    if (child == 0) _exit(static_cast<int>(SingleInstance(player).Begin()));
    const std::optional<int> status = WaitForChild(child);
    return status && WIFEXITED(*status) ? static_cast<Start>(WEXITSTATUS(*status))
                                        : static_cast<Start>(-1);
}

// A first game that listens, with its signal watched.
struct FirstGame {
    explicit FirstGame(const fs::path& player) : game(player) {
        EXPECT_EQ(game.Begin(), Start::Run);
        game.Listen();
    }
    SingleInstance game;
    QSignalSpy shown{&game, &SingleInstance::showRequested};
};

// Runs `steps` in a child process; its exit code is the number of the first step that failed.
void ExpectChildPasses(const std::function<int()>& steps, const std::string& what) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(steps());
    const std::optional<int> status = WaitForChild(child);
    ASSERT_TRUE(status) << what << ": the start blocked";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << what << ": step " << WEXITSTATUS(*status) << " failed";
}

// A first game in a child process that stops itself (as SIGSTOP or a hang would) once it
// listens; -1 when it could not be set up.
pid_t StoppedFirstGame(const fs::path& player, bool listens) {
    const pid_t child = fork();
    if (child != 0) return child;
    SingleInstance first(player);
    if (first.Begin() != Start::Run) _exit(1);
    if (listens) first.Listen();
    raise(SIGSTOP);
    _exit(0);
}

void EndChild(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// Connects to the socket `name` and sends `bytes` without waiting; -1 when nobody listens or
// its queue is full.
int Call(const std::string& name, const std::string& bytes) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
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
    FirstGame first(PlayerDir(dir));

    EXPECT_EQ(LaterStart(PlayerDir(dir)), Start::OtherShown);
    EXPECT_EQ(first.shown.count(), 1);  // answered once it had come to the front

    // Another player's folder is another game.
    QTemporaryDir otherDir;
    EXPECT_EQ(Begin(PlayerDir(otherDir)), Start::Run);
}

// The lock is the folder itself: every way of reaching it meets the same lock and the same game,
// and the game leaves nothing in it.
TEST(SingleInstance, EveryPathToTheFolderMeetsTheOneGame) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    FirstGame first(player);
    const fs::path deep = Folder(dir) / std::string(100, 'd') / std::string(100, 'e');
    fs::create_directories(deep);
    fs::create_directory_symlink(player, deep / "link");
    const fs::path mount = Folder(dir) / "mount";
    fs::create_directory(mount);
    const bool mounted = ::mount(player.c_str(), mount.c_str(), nullptr, MS_BIND, nullptr) == 0;

    const struct {
        const char* name;
        fs::path path;
    } paths[] = {
        {"through a link", deep / "link"},
        {"relative", fs::relative(player)},
        {"with a trailing slash and dots", Folder(dir) / "mount" / ".." / "player/"},
        {"through a bind mount", mount},
    };
    for (const auto& p : paths) {
        if (p.path == mount && !mounted) continue;  // needs privileges
        EXPECT_EQ(LaterStart(p.path), Start::OtherShown) << p.name;
    }
    if (mounted) ::umount(mount.c_str());
    EXPECT_TRUE(fs::is_empty(player));
}

TEST(SingleInstance, ALockLeftByACrashedGameDoesNotBlock) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and dies without giving it back.
        FolderLock held(player);
        _exit(held.Take() == FolderLock::Result::Taken ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(Begin(player), Start::Run);
}

// A first game that holds the folder but does not answer (stopped, hung, or not listening) is
// reported by the next start within its patience, instead of being waited for or run beside.
TEST(SingleInstance, AGameThatDoesNotAnswerIsReported) {
    for (const bool listens : {true, false}) {
        SCOPED_TRACE(listens ? "stopped while listening" : "not listening");
        QTemporaryDir dir;
        const fs::path player = PlayerDir(dir);
        const pid_t first = StoppedFirstGame(player, listens);
        ASSERT_GT(first, 0);
        int status = 0;
        ASSERT_EQ(waitpid(first, &status, WUNTRACED), first);
        ASSERT_TRUE(WIFSTOPPED(status));

        QElapsedTimer clock;
        clock.start();
        SingleInstance second(player);
        EXPECT_EQ(second.Begin(), Start::OtherSilent);
        EXPECT_LT(clock.elapsed(), SingleInstance::AnswerPatienceMs + 500);
        EXPECT_NE(second.Problem().find(player.string()), std::string::npos) << second.Problem();
        EndChild(first);
        // Once it is gone, the next start is the game.
        EXPECT_EQ(Begin(player), Start::Run);
    }
}

// Where the folder itself cannot be locked (network file systems), the lock file in it stands
// in. Whatever lies at its place, a start neither blocks nor gives up, and a second lock on it is
// refused. Only a folder with something in it stays, and the lock is then unusable.
TEST(SingleInstance, NothingAtTheLockFilesPlaceBlocksOrLetsTwoRun) {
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
        const fs::path lock = Folder(dir) / FolderLock::LockFileName;
        c.plant(lock);
        if (!fs::exists(fs::symlink_status(lock))) continue;  // a device needs privileges
        ExpectChildPasses(
            [&] {
                if (!AsPlayer(Folder(dir))) return 5;
                InstanceLock first(lock);
                const auto expected =
                    c.stays ? InstanceLock::Result::Unusable : InstanceLock::Result::Taken;
                if (first.Take() != expected) return 1;
                if (c.stays) return fs::is_directory(fs::symlink_status(lock)) ? 0 : 2;
                if (!fs::is_regular_file(fs::symlink_status(lock))) return 3;
                InstanceLock second(lock);
                if (second.Take() != InstanceLock::Result::HeldByAnother) return 4;
                return 0;
            },
            c.name);
    }
}

// Callers that send nothing, rubbish, half a request or a flood, and callers of another user,
// neither raise the game nor keep a real request from getting through.
TEST(SingleInstance, StrayCallersAreIgnored) {
    QTemporaryDir dir;
    const fs::path player = PlayerDir(dir);
    FirstGame first(player);
    const std::string name = first.game.SocketName();

    std::vector<int> callers;
    for (const std::string& bytes : {std::string(), std::string("sh"), std::string("SHOW\n"),
                                     std::string("\0show\n", 6), std::string(1 << 20, 'x')}) {
        callers.push_back(Call(name, bytes));
        ASSERT_GE(callers.back(), 0);
    }
    close(Call(name, "show"));
    if (geteuid() == 0) {
        ExpectChildPasses(
            [&] {
                if (setgid(65534) != 0 || setuid(65534) != 0) return 1;
                return AskToShow(name, 300) ? 2 : 0;
            },
            "another user's start");
    }
    EXPECT_FALSE(first.shown.wait(300));

    EXPECT_EQ(LaterStart(player), Start::OtherShown);
    EXPECT_EQ(first.shown.count(), 1);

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
    FirstGame first(player);
    const std::size_t before = OpenDescriptors();

    std::vector<int> flood;
    QDeadlineTimer deadline(5000);
    while (flood.size() < 100 && !deadline.hasExpired()) {
        const int fd = Call(first.game.SocketName(), {});
        if (fd >= 0) {
            flood.push_back(fd);
        } else {
            QTest::qWait(5);  // its queue is full: the game takes the next few in its own time
        }
    }
    QTest::qWait(200);
    ASSERT_GT(flood.size(), 2 * ShowRequestServer::MaxCallers);
    EXPECT_LE(OpenDescriptors() - before - flood.size(), ShowRequestServer::MaxCallers);

    EXPECT_EQ(LaterStart(player), Start::OtherShown);
    EXPECT_EQ(first.shown.count(), 1);
    for (const int fd : flood) close(fd);
}

}  // namespace
}  // namespace rondelo::testing
