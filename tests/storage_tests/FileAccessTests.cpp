// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <functional>
#include <thread>

#include "FileAccess.h"
#include "FileError.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;
using FileAccess = TempFolderTest;

// Runs the action and returns the message of any FileError it throws, or "no error" if it returns
// normally, so a missing error shows up as a plain string mismatch; other exceptions pass through
// untouched.
std::string ErrorText(const auto& action) {
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

// Counts only the direct entries of dir without descending into subfolders, which is enough to
// prove that no temporary file was left beside the target.
std::size_t EntryCount(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST_F(FileAccess, ReplacesContentAndLeavesNoTemporaryFile) {
    const auto path = dir_ / "f.txt";
    WriteBytes(path, "old content");
    // The new content is shorter than the old, so a leftover tail of "old content" would make the
    // read differ.
    WriteFileReplacing(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(EntryCount(dir_), 1u);
}

TEST_F(FileAccess, KeepsThePermissionsOfTheOldFile) {
    const auto path = dir_ / "f.txt";
    WriteBytes(path, "old");
    // Mode 0600 is set before the write so the check below shows the replacement carries the old
    // file's mode rather than a default one.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    WriteFileReplacing(path, "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Whatever was planted where an older version put its temporary file is neither followed nor
// reused nor in the way.
TEST_F(FileAccess, EntriesPlantedAtTheTemporaryNameAreLeftAlone) {
    // One folder shared by all cases and kept apart from each case's folder; the checks after the
    // loop read it to see whether any case wrote through a link.
    const fs::path outside = dir_ / "outside";
    fs::create_directory(outside);
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
    } cases[] = {
        {"link to a file outside",
         [&](const fs::path& at) {
             WriteBytes(outside / "victim", "victim");
             fs::create_symlink(outside / "victim", at);
         }},
        {"dangling link", [&](const fs::path& at) { fs::create_symlink(outside / "new", at); }},
        {"folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"read-only file",
         [](const fs::path& at) {
             WriteBytes(at, "planted");
             fs::permissions(at, fs::perms::owner_read);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder named after it, so one case's planted entry never counts
        // in another's EntryCount.
        const fs::path game = dir_ / c.name;
        fs::create_directory(game);
        const fs::path path = game / "wyniki.dat";
        c.plant(fs::path(path.string() + ".tmp"));
        WriteFileReplacing(path, "scores");
        EXPECT_EQ(ReadBytes(path), "scores");
        // Two entries means the planted entry is still there, untouched, and nothing else was
        // added.
        EXPECT_EQ(EntryCount(game), 2u);  // the file and the planted entry
    }
    // The victim keeps its content and the dangling link's target was never created, so no case
    // followed a link.
    EXPECT_EQ(ReadBytes(outside / "victim"), "victim");
    EXPECT_FALSE(fs::exists(outside / "new"));
}

// Entries planted at the very names a write tries are neither followed, opened nor replaced: the
// write moves on to its next name.
TEST_F(FileAccess, EntriesAtTheNamesAWriteTriesAreSkipped) {
    const fs::path outside = dir_ / "outside";
    fs::create_directory(outside);
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
        std::string left;  // what the planted entry reads afterwards, empty for none
    } cases[] = {
        {"link to a file outside",
         [&](const fs::path& at) {
             WriteBytes(outside / "victim", "victim");
             fs::create_symlink(outside / "victim", at);
         },
         "victim"},
        {"dangling link", [&](const fs::path& at) { fs::create_symlink(outside / "new", at); }, ""},
        {"writable file", [](const fs::path& at) { WriteBytes(at, "planted"); }, "planted"},
        {"read-only file",
         [](const fs::path& at) {
             WriteBytes(at, "planted");
             fs::permissions(at, fs::perms::owner_read);
         },
         "planted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path game = dir_ / c.name;
        fs::create_directory(game);
        const fs::path path = game / "wyniki.dat";
        // The entry is planted at the name the write derives from the first drawn number, 1.
        c.plant(TemporaryName(path, 1));
        std::uint64_t draw = 0;
        // The draw function returns 1, 2, 3 on successive calls; ending at 2 shows the write tried
        // the planted name once, skipped it, and succeeded at the next name.
        WriteFileReplacing(path, "scores", [&draw] { return ++draw; });
        EXPECT_EQ(draw, 2u);
        EXPECT_EQ(ReadBytes(path), "scores");
        // fs::exists follows links and reports false for a dangling one, so is_symlink is checked
        // as well.
        EXPECT_TRUE(fs::is_symlink(TemporaryName(path, 1)) || fs::exists(TemporaryName(path, 1)));
        // Only the dangling link has an empty expected content, since there is nothing to read
        // through it.
        if (!c.left.empty()) {
            EXPECT_EQ(ReadBytes(TemporaryName(path, 1)), c.left);
        }
        EXPECT_EQ(EntryCount(game), 2u);
    }
    EXPECT_EQ(ReadBytes(outside / "victim"), "victim");
    EXPECT_FALSE(fs::exists(outside / "new"));
}

// Two running copies saving at once: every read sees one whole version, never a torn or empty
// file, and no temporary file is left behind.
TEST_F(FileAccess, ConcurrentWritersLeaveOneCompleteVersion) {
    const auto path = dir_ / "f.dat";
    // Two lengths far apart (3000 and 50) so that any torn, truncated or mixed read matches
    // neither version.
    const std::string versions[] = {std::string(3000, 'a'), std::string(50, 'b')};
    WriteBytes(path, versions[0]);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> failedWrites{0};
    // Reads in a loop for as long as the writers run; every read equal to neither version, an
    // empty one included, is counted.
    std::thread reader([&] {
        while (!done) {
            const std::string seen = ReadBytes(path);
            if (seen != versions[0] && seen != versions[1]) ++torn;
        }
    });
    std::thread writers[2];
    for (int w = 0; w < 2; ++w) {
        // w is captured by value so writer w always writes versions[w], 200 times each.
        writers[w] = std::thread([&, w] {
            for (int i = 0; i < 200; ++i) {
                try {
                    WriteFileReplacing(path, versions[w]);
                } catch (const FileError&) {
                    ++failedWrites;
                }
            }
        });
    }
    for (auto& writer : writers) writer.join();
    // done is set only after both writers have joined, so the reader overlaps every write.
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failedWrites, 0);
    EXPECT_EQ(EntryCount(dir_), 1u);
}

TEST_F(FileAccess, WriteOverAFolderIsRefused) {
    const auto path = dir_ / "f.txt";
    fs::create_directory(path);
    // The message is "Cannot create file", the quoted path, then the system's error text.
    EXPECT_EQ(ErrorText([&] { WriteFileReplacing(path, "x"); }),
              "Cannot create file \"" + path.string() + "\". Is a directory");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(FileAccess, WriteProtectedFileIsRefusedAndKept) {
    const auto path = dir_ / "f.txt";
    WriteBytes(path, "old");
    // No write bit for anyone, while the folder stays writable: the file itself must refuse the
    // write.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ErrorText([&] { WriteFileReplacing(path, "new"); }),
              "Cannot create file \"" + path.string() + "\". Permission denied");
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(FileAccess, WriteIntoReadOnlyFolderIsRefusedAndKeepsTheOldFile) {
    const auto path = dir_ / "f.txt";
    WriteBytes(path, "old");
    // Here the file stays writable but the folder loses its write bit, so the refusal comes from
    // the folder and the old content must survive.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ErrorText([&] { WriteFileReplacing(path, "new"); }),
              "Cannot create file \"" + path.string() + "\". Permission denied");
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(FileAccess, WriteIntoAMissingFolderIsRefused) {
    // The parent folder does not exist and is expected to stay missing; the write fails instead of
    // creating it.
    const auto path = dir_ / "missing" / "f.txt";
    EXPECT_EQ(ErrorText([&] { WriteFileReplacing(path, "x"); }),
              "Cannot create file \"" + path.string() + "\". No such file or directory");
}

// Anything but a regular file is refused at once, before it is opened: nothing waits for a
// pipe's writer, reads a device for ever, or acts on a device by opening it.
TEST_F(FileAccess, OnlyRegularFilesAreRead) {
    const fs::path pipe = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path zero = dir_ / "zero";
    // A link to a character device, which checks that the kind of the link's target is what gets
    // refused; compare ALinkToARegularFileIsRead.
    fs::create_symlink("/dev/zero", zero);
    const fs::path socketPath = dir_ / "socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // At most sun_path's size minus one bytes are copied into the zero-initialised address, so the
    // path stays NUL-terminated.
    socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const fs::path missing = dir_ / "missing.txt";
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {pipe, "Not a regular file"},           {zero, "Not a regular file"},
        {socketPath, "Not a regular file"},     {dir_, "Is a directory"},
        {missing, "No such file or directory"},
    };
    // The watcher is non-blocking, so the read after the loop returns -1 at once unless an open
    // event on the pipe was queued.
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    ASSERT_GE(::inotify_add_watch(watcher, pipe.c_str(), IN_OPEN), 0);
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorText([&] { ReadFileBytes(c.path, FileKind::Settings); }),
                  "Cannot open file \"" + c.path.string() + "\". " + c.reason);
    }
    char event[sizeof(inotify_event) + NAME_MAX + 1];
    // A negative read means no IN_OPEN event was queued, so ReadFileBytes never opened the pipe.
    EXPECT_LT(::read(watcher, event, sizeof event), 0) << "the pipe was opened";
    ::close(watcher);
    ::close(sock);
}

TEST_F(FileAccess, ALinkToARegularFileIsRead) {
    WriteBytes(dir_ / "real.ini", "[SETTINGS]\n");
    fs::create_symlink(dir_ / "real.ini", dir_ / "settings.ini");
    EXPECT_EQ(ReadFileBytes(dir_ / "settings.ini", FileKind::Settings), "[SETTINGS]\n");
}

// Each kind has its own byte limit: a file of exactly the limit reads back whole, while one byte
// more gives std::nullopt instead of an exception.
TEST_F(FileAccess, AFileOverItsKindsLimitReadsAsDamaged) {
    const struct {
        FileKind kind;
        std::size_t limit;
    } cases[] = {{FileKind::Settings, 64 * 1024},
                 {FileKind::HighScores, 64 * 1024},
                 {FileKind::SavedGame, 4 * 1024},
                 {FileKind::LanguageText, 1024 * 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const auto path = dir_ / "f";
        // For example, Settings reads 65536 newlines in full, but 65537 read as damaged.
        WriteBytes(path, std::string(c.limit, '\n'));
        EXPECT_EQ(ReadFileBytes(path, c.kind), std::string(c.limit, '\n'));
        WriteBytes(path, std::string(c.limit + 1, '\n'));
        EXPECT_EQ(ReadFileBytes(path, c.kind), std::nullopt);
    }
}

}  // namespace
}  // namespace rondelo
