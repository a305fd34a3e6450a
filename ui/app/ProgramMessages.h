// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes the program shows on its own, without the game's window: a start that does not become the
// game, or a game that has to end, tells the player, who may have started it from a menu and would
// otherwise see nothing.
#pragma once

#include <QString>

#include "GameFolders.h"
#include "text/TextLookup.h"

namespace rondelo {

// The text `id` in the language the game of `folders` speaks.
QString PlayerText(const GameFolders& folders, TextId id);

// Shows `text` in a box of its own and returns once the player has closed it.
void ShowProgramMessage(const QString& text);

}  // namespace rondelo
