// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFolders.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

// An empty folder is refused, since "" / "lang" would be the relative "lang" and be tested against
// the current folder. Any error reading the entry counts as no language folder.
bool HasLanguageFolder(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder / "lang", ec);
}

// Gives the value unchanged when it is an absolute path, and an empty text otherwise. Callers test
// for empty.
std::string Absolute(const std::string& value) {
    return !value.empty() && fs::path(value).is_absolute() ? value : std::string();
}

// A relative XDG folder is ignored, as if unset.
fs::path UserFolder(const std::string& xdgValue, const std::string& home, const char* fallback) {
    // Only a non-empty HOME reaches this point, because InstalledFolders passes its own Absolute
    // result.
    if (!Absolute(xdgValue).empty()) return fs::path(xdgValue) / "rondelo";
    if (home.empty()) {
        throw NoHomeFolder(
            "no home folder to keep the player's files in: HOME is not an absolute path and "
            "the password database gives none");
    }
    return fs::path(home) / fallback / "rondelo";
}

// HOME is tried first and the password database's home second. Each must be absolute to be used.
GameFolders InstalledFolders(const fs::path& data, const fs::path& modules,
                             const FolderFacts& facts) {
    // Files in the current folder or beside the program would follow wherever it was started.
    std::string home = Absolute(facts.home);
    if (home.empty()) home = Absolute(facts.passwordHome);
    return {data, UserFolder(facts.xdgConfigHome, home, ".config"),
            UserFolder(facts.xdgDataHome, home, ".local/share"), modules};
}

}  // namespace

GameFolders PortableFolders(const fs::path& folder) {
    return {folder, folder, folder, folder};
}

GameFolders ChooseGameFolders(const FolderFacts& facts) {
    // For an executable in /usr/bin, this gives /usr/share/rondelo.
    const fs::path besideBin =
        (facts.executableDir / ".." / "share" / "rondelo").lexically_normal();
    // The order of the tests decides the layout: data beside bin, then a portable copy in the
    // executable's folder, then the configured folder. When none has lang/, the game runs
    // portable.
    if (HasLanguageFolder(besideBin)) {
        const fs::path modules =
            (facts.executableDir / facts.moduleDirFromExecutable).lexically_normal();
        return InstalledFolders(besideBin, modules, facts);
    }
    if (HasLanguageFolder(facts.executableDir)) return PortableFolders(facts.executableDir);
    if (HasLanguageFolder(facts.configuredDataDir)) {
        return InstalledFolders(facts.configuredDataDir, facts.configuredModuleDir, facts);
    }
    return PortableFolders(facts.executableDir);
}

void CreateFolderOnFirstNeed(const fs::path& folder) {
    std::error_code ec;
    // The error is dropped on purpose. The write that follows reports it.
    fs::create_directories(folder, ec);
}

}  // namespace rondelo
