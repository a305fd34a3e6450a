// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemLanguage.h"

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

}  // namespace rondelo
