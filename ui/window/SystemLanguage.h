// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a first start, before the player has chosen one.
#pragma once

#include <QLocale>
#include <string>
#include <vector>

#include "GameFolders.h"
#include "Settings.h"

namespace rondelo {

// The language file named like the locale's language in its own words ("Polski" for pl_PL,
// "Español" for es_ES and es_MX, "Deutsch" for de_AT), letter case aside; "English" when none is.
std::string LanguageForLocale(const QLocale& locale, const std::vector<std::string>& languages);

// The options kept from the last run, or the defaults; until the player chooses a language the
// game speaks the system's one when there is a file for it.
GameOptions StartingOptions(const GameFolders& folders);

}  // namespace rondelo
