// SPDX-License-Identifier: GPL-3.0-or-later
// The menu of the notification-area icon while the game is hidden there: back to the game, a new
// game, or the end of the game, in the game's language.
#pragma once

#include <QMenu>

namespace rondelo {

class TForm1;

class TrayMenu : public QMenu {
    Q_OBJECT
public:
    // Its texts are those of the language at the moment the game is hidden.
    explicit TrayMenu(TForm1& window);
};

}  // namespace rondelo
