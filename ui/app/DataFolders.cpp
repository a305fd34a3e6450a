// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <vector>

namespace rondelo {

namespace {

std::string Variable(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

std::string PasswordHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return {};
    }
    return found->pw_dir;
}

}  // namespace

GameFolders FoldersForThisRun() {
    FolderFacts facts;
    facts.executableDir = QCoreApplication::applicationDirPath().toStdString();
    facts.configuredDataDir = RONDELO_DATA_DIR;
    facts.configuredModuleDir = RONDELO_MODULE_DIR;
    facts.moduleDirFromExecutable = RONDELO_MODULE_DIR_FROM_BIN;
    facts.home = Variable("HOME");
    // Asked only when needed: a network user database can be slow.
    if (!std::filesystem::path(facts.home).is_absolute()) facts.passwordHome = PasswordHome();
    facts.xdgConfigHome = Variable("XDG_CONFIG_HOME");
    facts.xdgDataHome = Variable("XDG_DATA_HOME");
    return ChooseGameFolders(facts);
}

}  // namespace rondelo
