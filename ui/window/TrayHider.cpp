#include "TrayHider.h"

#include <QEvent>
#include <QSystemTrayIcon>
#include <QWidget>

#include "sprites/Assets.h"

namespace rondelo {

TrayHider::TrayHider(QWidget& window, std::function<void(bool)> pause)
    : QObject(&window), window_(window), pause_(std::move(pause)) {
    window.installEventFilter(this);
}

void TrayHider::Hide() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        pause_(true);
        pausedMinimised_ = true;
        window_.showMinimized();
        return;
    }
    if (!icon_) {
        icon_ = new QSystemTrayIcon(LoadMainIcon(), this);
        icon_->setToolTip(QStringLiteral("Rondelo 2.0"));
        connect(icon_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger) Restore();
                });
        icon_->show();
    }
    pause_(true);
    window_.hide();
}

void TrayHider::Restore() {
    if (!icon_) return;
    window_.show();
    pause_(false);
    icon_->hide();
    icon_->deleteLater();
    icon_ = nullptr;
}

bool TrayHider::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && pausedMinimised_ &&
        !(window_.windowState() & Qt::WindowMinimized)) {
        pausedMinimised_ = false;
        pause_(false);
    }
    return false;
}

}  // namespace rondelo
