// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolders.h"

#include <QCoreApplication>

#include "UserAccount.h"

namespace rondelo {

namespace {

// An unset variable and an empty one both come back as an empty string, so later checks treat them
// alike.
std::string Variable(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

}  // namespace

GameFolders FoldersForThisRun() {
    FolderFacts facts;
    facts.executableDir = QCoreApplication::applicationDirPath().toStdString();
    facts.configuredDataDir = RONDELO_DATA_DIR;
    facts.configuredModuleDir = RONDELO_MODULE_DIR;
    facts.moduleDirFromExecutable = RONDELO_MODULE_DIR_FROM_BIN;
    facts.home = Variable("HOME");
    // The account's home is looked up only when HOME is empty or relative (an unset HOME gives "",
    // which is not absolute); an absolute HOME is used as it stands.
    if (!std::filesystem::path(facts.home).is_absolute())
        facts.passwordHome = ThisUsersAccount().home;
    facts.xdgConfigHome = Variable("XDG_CONFIG_HOME");
    facts.xdgDataHome = Variable("XDG_DATA_HOME");
    return ChooseGameFolders(facts);
}

}  // namespace rondelo
