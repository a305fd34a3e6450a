// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFolders.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

bool HasLanguageFolder(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder / "lang", ec);
}

// A relative XDG folder is to be ignored, as if unset.
fs::path UserFolder(const std::string& xdgValue, const std::string& home, const char* fallback) {
    if (!xdgValue.empty() && fs::path(xdgValue).is_absolute())
        return fs::path(xdgValue) / "rondelo";
    return fs::path(home) / fallback / "rondelo";
}

GameFolders InstalledFolders(const fs::path& data, const fs::path& modules,
                             const FolderFacts& facts) {
    // Without a home there is no per-user place; the writes then fail visibly.
    if (facts.home.empty() && (facts.xdgConfigHome.empty() || facts.xdgDataHome.empty())) {
        GameFolders folders = PortableFolders(facts.executableDir);
        folders.data = data;
        folders.modules = modules;
        return folders;
    }
    return {data, UserFolder(facts.xdgConfigHome, facts.home, ".config"),
            UserFolder(facts.xdgDataHome, facts.home, ".local/share"), modules};
}

}  // namespace

GameFolders PortableFolders(const fs::path& folder) {
    return {folder, folder, folder, folder};
}

GameFolders ChooseGameFolders(const FolderFacts& facts) {
    const fs::path besideBin =
        (facts.executableDir / ".." / "share" / "rondelo").lexically_normal();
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
    fs::create_directories(folder, ec);
}

}  // namespace rondelo
