// Replaces the platform's tooltips for the whole application with the game's hint window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace rondelo {

class TGraphicHintWindow;

class TooltipFilter : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; `hint` must outlive it.
    TooltipFilter(TGraphicHintWindow& hint, QObject* parent);

    void HideHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TGraphicHintWindow& hint_;
    QPointer<QWidget> owner_;  // the control whose tooltip is showing
};

}  // namespace rondelo
