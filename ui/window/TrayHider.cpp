// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayHider.h"

#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "sprites/Assets.h"
#include "text/ProgramName.h"

namespace rondelo {

namespace {
// A window manager takes a minimised window off the screen well within this time.
constexpr int MinimiseGraceMs = 500;
}  // namespace

TrayHider::TrayHider(QWidget& window, std::function<void(bool)> pause,
                     std::function<QMenu*()> makeMenu)
    : QObject(&window), window_(window), pause_(std::move(pause)), makeMenu_(std::move(makeMenu)) {
    window.installEventFilter(this);
}

void TrayHider::Hide() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        pause_(true);
        pausedMinimised_ = true;
        window_.showMinimized();
        QTimer::singleShot(MinimiseGraceMs, this, &TrayHider::ComeBackIfStillShown);
        return;
    }
    if (!icon_) {
        icon_ = new QSystemTrayIcon(LoadMainIcon(window_.devicePixelRatioF()), this);
        icon_->setToolTip(QString::fromLatin1(ProgramName));
        connect(icon_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger) Restore();
                });
        // Made anew each time, so it speaks the language of the moment.
        menu_ = makeMenu_();
        icon_->setContextMenu(menu_);
        icon_->show();
    }
    pause_(true);
    window_.hide();
}

void TrayHider::Restore() {
    if (!icon_) return;
    window_.show();
    pause_(false);
    // Either may be what called: they go once it has returned.
    icon_->hide();
    icon_->deleteLater();
    icon_ = nullptr;
    menu_->deleteLater();
    menu_ = nullptr;
}

// Without a window manager nothing takes the window away, and nothing would ever bring it back:
// the game goes on as if Hide had only clicked.
void TrayHider::ComeBackIfStillShown() {
    const QWindow* handle = window_.windowHandle();
    if (!pausedMinimised_ || !handle || !handle->isExposed()) return;
    if (window_.windowState() & Qt::WindowMinimized)
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    ResumeAfterMinimise();
}

void TrayHider::ResumeAfterMinimise() {
    if (!pausedMinimised_) return;
    pausedMinimised_ = false;
    pause_(false);
}

bool TrayHider::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange &&
        !(window_.windowState() & Qt::WindowMinimized)) {
        ResumeAfterMinimise();
    }
    return false;
}

}  // namespace rondelo
