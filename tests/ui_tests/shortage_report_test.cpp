// SPDX-License-Identifier: GPL-3.0-or-later
// Memory running out in the middle of the game's work ends it with status 1, a line on standard
// error and, where a box can still be shown, a box in the player's language; never a crash, an
// abort or a hang.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "MessageBoxAnswerer.h"
#include "app/ShortageReport.h"
#include "sprites/MemoryShortage.h"

namespace rondelo::testing {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(ShortageReport, AShortageEndsTheGameWithAWordToThePlayer) {
    const struct {
        const char* name;
        std::function<void()> cause;
        const char* line;  // after "rondelo: not enough memory: "
        bool box;          // the bus a box needs may be what the thread was for
    } cases[] = {
        {"a picture that does not unpack",
         [] { throw MemoryShortage("cannot unpack the picture", "PLANSZA"); },
         "cannot unpack the picture PLANSZA", true},
        // What a refused allocation throws (a real one would stop the sanitizers first).
        {"an allocation of ours that fails", [] { throw std::bad_alloc(); }, "std::bad_alloc",
         true},
        {"a thread Qt could not start",
         [] {
             qCritical("QThread::start: Thread creation error (Resource temporarily unavailable)");
         },
         "QThread::start: Thread creation error", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path errors = fs::path(dir.path().toStdString()) / "stderr";
        const fs::path box = fs::path(dir.path().toStdString()) / "box";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, STDERR_FILENO);
            ShortageReport report;
            MessageBoxAnswerer answer(
                [&](QMessageBox& shown) { std::ofstream(box) << shown.text().toStdString(); });
            // Nothing of the game catches a shortage: it goes straight to the report, as from
            // any of the game's event handlers.
            QTimer::singleShot(0, [&]() noexcept { c.cause(); });
            QTest::qWait(3000);
            _exit(0);
        }
        const std::optional<int> status = WaitForChild(child);
        ASSERT_TRUE(status) << "the game hung";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
        EXPECT_NE(Contents(errors).find(std::string(ShortageReport::Line) + c.line),
                  std::string::npos)
            << Contents(errors);
        EXPECT_EQ(Contents(box), c.box ? "Rondelo cannot go on: there is not enough memory." : "");
    }
}

}  // namespace
}  // namespace rondelo::testing
