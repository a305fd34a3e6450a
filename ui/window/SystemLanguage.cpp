// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemLanguage.h"

#include "LanguageTexts.h"

namespace rondelo {

namespace {

// The locale's own name for its language, then the names the language has in its other
// countries: es_ES calls it "español de España" and de_AT "Österreichisches Deutsch", while the
// language files are named by the plain "español" and "Deutsch" that other countries use.
QStringList NamesOfLanguage(const QLocale& locale) {
    QStringList names{locale.nativeLanguageName()};
    for (const QLocale& other :
         QLocale::matchingLocales(locale.language(), locale.script(), QLocale::AnyTerritory)) {
        names << other.nativeLanguageName();
    }
    names.removeAll(QString());
    return names;
}

}  // namespace

std::string LanguageForLocale(const QLocale& locale, const std::vector<std::string>& languages) {
    for (const QString& native : NamesOfLanguage(locale)) {
        for (const std::string& language : languages) {
            if (QString::fromStdString(language).compare(native, Qt::CaseInsensitive) == 0)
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
