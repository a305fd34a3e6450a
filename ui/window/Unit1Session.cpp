// SPDX-License-Identifier: GPL-3.0-or-later
// The requests that come from the desktop rather than from the game's own controls.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>

#include "Toolbar.h"
#include "TrayHider.h"
#include "Unit1.h"
#include "WindowPlacement.h"
#include "controls/ImageButton.h"

namespace rondelo {

void TForm1::BringToFront() {
    tray_->Restore();
    if (isMinimized() || isHidden()) showNormal();
    raise();
    activateWindow();
}

void TForm1::NewGameFromTray() {
    BringToFront();
    toolbar_->Image(Toolbar::FirstImage)->click();
}

void TForm1::QuitFromTray() {
    CloseGame();
}

void TForm1::WriteScoresQuietly() {
    files_.SaveScoresQuietly();
}

void TForm1::EndSession() {
    WriteScoresQuietly();
    Quit();
}

void TForm1::Quit() {
    placement_->Remember();
    ending_ = true;
    close();
    QCoreApplication::quit();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (ending_ || qGuiApp->isSavingSession()) {
        event->accept();
        return;
    }
    event->ignore();
    BringToFront();
    // While a panel is open the close button is off, and so is this way of asking.
    if (toolbar_->Image(Toolbar::LastImage)->isEnabled()) Image12Click();
}

}  // namespace rondelo
