// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayMenu.h"

#include "Unit1.h"
#include "text/TextLookup.h"

namespace rondelo {

TrayMenu::TrayMenu(TForm1& window) : QMenu(&window) {
    setObjectName(QStringLiteral("TrayMenu"));
    const TextTable& texts = window.Texts();
    // The texts are read once, here, so the menu stays in the language of the moment it was built;
    // each action calls back into the window.
    addAction(TextAt(texts, TextId::TrayShow), &window, &TForm1::BringToFront);
    addAction(TextAt(texts, TextId::TrayNewGame), &window, &TForm1::NewGameFromTray);
    addSeparator();
    addAction(TextAt(texts, TextId::TrayQuit), &window, &TForm1::QuitFromTray);
}

}  // namespace rondelo
