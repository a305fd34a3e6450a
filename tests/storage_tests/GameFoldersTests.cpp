// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFolders.h"
#include "HighScores.h"
#include "SavedGames.h"
#include "Settings.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;
using GameFolderChoice = TempFolderTest;

// An installed tree: prefix/bin/rondelo with prefix/share/rondelo/lang.
FolderFacts InstalledFacts(const fs::path& prefix) {
    // Only bin and share/rondelo/lang exist on disk, and there is no lang folder beside bin,
    // unlike the portable layout.
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "rondelo" / "lang");
    FolderFacts facts;
    facts.executableDir = prefix / "bin";
    // This is resolved from executableDir: prefix/bin/../lib/rondelo comes back as
    // prefix/lib/rondelo, as the installed test expects.
    facts.moduleDirFromExecutable = "../lib/rondelo";
    facts.home = "/home/ann";
    return facts;
}

TEST_F(GameFolderChoice, PortableCopyKeepsEverythingBesideTheProgram) {
    // With lang beside the program, all four folders are the program's own folder, even though
    // configuredDataDir names another one.
    fs::create_directories(dir_ / "lang");
    FolderFacts facts;
    facts.executableDir = dir_;
    facts.configuredDataDir = "/usr/share/rondelo";
    facts.home = "/home/ann";
    const GameFolders folders = ChooseGameFolders(facts);
    EXPECT_EQ(folders.data, dir_);
    EXPECT_EQ(folders.config, dir_);
    EXPECT_EQ(folders.player, dir_);
    EXPECT_EQ(folders.modules, dir_);
}

TEST_F(GameFolderChoice, InstalledCopyKeepsPlayerFilesPerUser) {
    const struct {
        std::string xdgConfig, xdgData;
        fs::path config, player;
    } cases[] = {
        {"", "", "/home/ann/.config/rondelo", "/home/ann/.local/share/rondelo"},
        {"/cfg", "/dat", "/cfg/rondelo", "/dat/rondelo"},
        // Relative values are ignored, as if unset.
        {"cfg", "dat", "/home/ann/.config/rondelo", "/home/ann/.local/share/rondelo"},
    };
    // The facts are built once; only the XDG fields change from case to case.
    FolderFacts facts = InstalledFacts(dir_);
    for (const auto& c : cases) {
        facts.xdgConfigHome = c.xdgConfig;
        facts.xdgDataHome = c.xdgData;
        const GameFolders folders = ChooseGameFolders(facts);
        // Data and modules come from the install tree whatever the XDG values are.
        EXPECT_EQ(folders.data, dir_ / "share" / "rondelo") << c.xdgConfig;
        EXPECT_EQ(folders.config, c.config) << c.xdgConfig;
        EXPECT_EQ(folders.player, c.player) << c.xdgConfig;
        EXPECT_EQ(folders.modules, dir_ / "lib" / "rondelo") << c.xdgConfig;
    }
}

// Only absolute folders count: a relative or missing HOME gives way to the password database's
// home, and with no absolute home at all the installed game refuses to start rather than
// scatter the player's files over the current folder or beside the program.
TEST_F(GameFolderChoice, OnlyAbsoluteHomesAndXdgFoldersAreUsed) {
    const struct {
        std::string home, passwordHome, xdgConfig, xdgData;
        std::string config, player;  // empty: refused
    } cases[] = {
        {"", "/home/pw", "", "", "/home/pw/.config/rondelo", "/home/pw/.local/share/rondelo"},
        {"home/ann", "/home/pw", "cfg", "dat", "/home/pw/.config/rondelo",
         "/home/pw/.local/share/rondelo"},
        {"/home/ann", "/home/pw", "", "", "/home/ann/.config/rondelo",
         "/home/ann/.local/share/rondelo"},
        {"", "", "/cfg", "/dat", "/cfg/rondelo", "/dat/rondelo"},
        {"", "", "", "", "", ""},
        {".", "relative", "/cfg", "", "", ""},
        {"", "", "cfg", "dat", "", ""},
    };
    FolderFacts facts = InstalledFacts(dir_);
    for (const auto& c : cases) {
        SCOPED_TRACE("HOME=" + c.home + " passwd=" + c.passwordHome + " XDG=" + c.xdgConfig + "," +
                     c.xdgData);
        facts.home = c.home;
        facts.passwordHome = c.passwordHome;
        facts.xdgConfigHome = c.xdgConfig;
        facts.xdgDataHome = c.xdgData;
        // An empty expected config marks a case in which ChooseGameFolders must throw
        // NoHomeFolder.
        if (c.config.empty()) {
            EXPECT_THROW(ChooseGameFolders(facts), NoHomeFolder);
            continue;
        }
        const GameFolders folders = ChooseGameFolders(facts);
        EXPECT_EQ(folders.config, fs::path(c.config));
        EXPECT_EQ(folders.player, fs::path(c.player));
    }

    // A portable copy keeps everything beside itself and needs no home.
    fs::create_directories(dir_ / "unpacked" / "rondelo" / "lang");
    // No home, password home or XDG value is set at all.
    FolderFacts portable;
    portable.executableDir = dir_ / "unpacked" / "rondelo";
    EXPECT_EQ(ChooseGameFolders(portable).player, dir_ / "unpacked" / "rondelo");
}

TEST_F(GameFolderChoice, ConfiguredDataFolderServesAMovedProgram) {
    fs::create_directories(dir_ / "data" / "lang");
    FolderFacts facts;
    // elsewhere has no lang folder and is never created, so data must come from the configured
    // folder; modules are taken from configuredModuleDir although that folder does not exist.
    facts.executableDir = dir_ / "elsewhere";
    facts.configuredDataDir = dir_ / "data";
    facts.configuredModuleDir = dir_ / "modules";
    facts.home = "/home/ann";
    const GameFolders folders = ChooseGameFolders(facts);
    EXPECT_EQ(folders.data, dir_ / "data");
    EXPECT_EQ(folders.modules, dir_ / "modules");
    EXPECT_EQ(folders.player, fs::path("/home/ann/.local/share/rondelo"));
}

// The installed game's first run: nothing of the player's exists yet and the data folder is
// never written.
TEST_F(GameFolderChoice, PlayerFoldersAreCreatedOnFirstWrite) {
    FolderFacts facts = InstalledFacts(dir_ / "prefix");
    // This home folder does not exist yet, so every player and config folder starts missing.
    facts.home = (dir_ / "home").string();
    const GameFolders folders = ChooseGameFolders(facts);

    // Each call here is expected to create the folders it needs: scores and settings files, and an
    // empty save folder.
    WczytajWyniki(folders.player);
    SaveSettings(folders.config, GameOptions{});
    EXPECT_TRUE(fs::is_regular_file(folders.player / "wyniki.dat"));
    EXPECT_TRUE(fs::is_regular_file(folders.config / "settings.ini"));
    EXPECT_TRUE(ListSavedGames(SaveFolder(folders.player)).empty());
    EXPECT_TRUE(fs::is_directory(folders.player / "save"));
    // lang and bin stay empty, so nothing was written into the install tree.
    EXPECT_TRUE(fs::is_empty(dir_ / "prefix" / "share" / "rondelo" / "lang"));
    EXPECT_TRUE(fs::is_empty(dir_ / "prefix" / "bin"));
}

}  // namespace
}  // namespace rondelo
