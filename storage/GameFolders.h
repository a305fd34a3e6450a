// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's files live. Decided once at start from facts the caller gathers, then handed
// to every storage routine, which never looks at the environment itself.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace rondelo {

struct GameFolders {
    std::filesystem::path data;     // lang/ and help/: only ever read
    std::filesystem::path config;   // settings.ini
    std::filesystem::path player;   // wyniki.dat, save/ and the one-instance lock
    std::filesystem::path modules;  // the sound module
};

// Everything in one folder: a portable copy (the build tree, an unpacked archive) and the tests.
GameFolders PortableFolders(const std::filesystem::path& folder);

// What the start-up code knows about this run. Empty strings stand for unset variables.
struct FolderFacts {
    std::filesystem::path executableDir;
    std::filesystem::path configuredDataDir;        // the data folder fixed when the game was built
    std::filesystem::path configuredModuleDir;      // the sound module's folder fixed likewise
    std::filesystem::path moduleDirFromExecutable;  // relative: how bin reaches the module folder
    std::string home;
    std::string passwordHome;  // the home folder the password database gives for this user
    std::string xdgConfigHome;
    std::string xdgDataHome;
};

// An installed copy finds its data at ../share/rondelo beside its executable's folder (or at the
// configured folder when its executable has no lang/ beside it) and keeps the player's files per
// user: settings in $XDG_CONFIG_HOME/rondelo, scores and saved games in $XDG_DATA_HOME/rondelo,
// with the usual defaults under the home folder. Only absolute values count: a relative XDG
// folder is ignored, and a relative or missing HOME gives way to the password database's home.
// Anything else is portable.
GameFolders ChooseGameFolders(const FolderFacts& facts);

// An installed copy with no absolute home folder to keep the player's files in.
class NoHomeFolder : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates `folder` and its parents when missing. A folder that cannot be created shows up as the
// failed write that follows, with the player's error text.
void CreateFolderOnFirstNeed(const std::filesystem::path& folder);

}  // namespace rondelo
