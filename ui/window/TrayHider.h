// SPDX-License-Identifier: GPL-3.0-or-later
// Hides the game to the notification area and brings it back; where the desktop has no
// notification area, minimises instead, so the game can always be found again; where nothing
// minimises it either, the game simply goes on.
#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace rondelo {

class TrayHider : public QObject {
    Q_OBJECT
public:
    // `pause(true)` freezes the game, `pause(false)` lets it run on. `makeMenu` gives the menu of
    // the icon's right button each time the game is hidden; the hider owns it from then on.
    TrayHider(QWidget& window, std::function<void(bool)> pause, std::function<QMenu*()> makeMenu);

    void Hide();
    // Back from the notification area; nothing when the game is not hidden there.
    void Restore();
    bool IconShown() const { return icon_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComeBackIfStillShown();
    // Lets the game run on once the window it paused by minimising is back; once only.
    void ResumeAfterMinimise();

    QWidget& window_;
    std::function<void(bool)> pause_;
    std::function<QMenu*()> makeMenu_;
    QSystemTrayIcon* icon_ = nullptr;
    QMenu* menu_ = nullptr;
    bool pausedMinimised_ = false;
};

}  // namespace rondelo
