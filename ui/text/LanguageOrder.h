// SPDX-License-Identifier: GPL-3.0-or-later
// The order the language arrows step through: the languages' own names as a player reads them.
#pragma once

#include <string>
#include <vector>

namespace rondelo {

// By name, without regard to letter case or accents ("Čeština" before "Deutsch"); names equal
// but for those keep a fixed order, so every start offers the same list.
void SortByOwnName(std::vector<std::string>& languages);

}  // namespace rondelo
