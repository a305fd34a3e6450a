// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemLanguage.h"

#include "LanguageTexts.h"

namespace rondelo {

std::string LanguageForLocale(const QLocale& locale, const std::vector<std::string>& languages) {
    const QString native = locale.nativeLanguageName();
    for (const std::string& language : languages) {
        if (!native.isEmpty() &&
            QString::fromStdString(language).compare(native, Qt::CaseInsensitive) == 0) {
            return language;
        }
    }
    return "English";
}

GameOptions StartingOptions(const GameFolders& folders) {
    GameOptions options = LoadSettings(folders.config);
    // The window's place or a name kept in the settings is no choice of language.
    if (!LanguageChosen(folders.config)) {
        options.Language =
            LanguageForLocale(QLocale(), ListLanguages(folders.data, options.Language).Languages);
    }
    return options;
}

}  // namespace rondelo
