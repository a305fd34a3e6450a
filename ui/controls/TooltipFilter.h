// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces the platform's tooltips for the whole application with the game's hint window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace rondelo {

class TGraphicHintWindow;

class TooltipFilter : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; `hint` must outlive it.
    TooltipFilter(TGraphicHintWindow& hint, QObject* parent);

    void HideHint();

    // A tip goes away by itself after this long, as desktops' own tips do.
    static constexpr int ShownForMs = 10000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TGraphicHintWindow& hint_;
    QPointer<QWidget> owner_;  // the control whose tooltip is showing
    QTimer expiry_;
};

}  // namespace rondelo
