// SPDX-License-Identifier: GPL-3.0-or-later
#include "TooltipFilter.h"

#include <QApplication>
#include <QHelpEvent>

#include "TGraphicHintWindow.h"

namespace rondelo {

TooltipFilter::TooltipFilter(TGraphicHintWindow& hint, QObject* parent)
    : QObject(parent), hint_(hint), expiry_(this) {
    expiry_.setObjectName(QStringLiteral("TooltipExpiry"));
    expiry_.setSingleShot(true);
    expiry_.setInterval(ShownForMs);
    connect(&expiry_, &QTimer::timeout, this, &TooltipFilter::HideHint);
    qApp->installEventFilter(this);
}

void TooltipFilter::HideHint() {
    hint_.hide();
    owner_ = nullptr;
    expiry_.stop();
}

bool TooltipFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget || widget->toolTip().isEmpty()) return false;  // the parent may have one
            // A disabled control shows no tooltip, and neither does the window behind it.
            if (!widget->isEnabled()) return true;
            const QString text = widget->toolTip();
            const QPoint pointer = static_cast<QHelpEvent*>(event)->globalPos();
            hint_.ActivateHint(hint_.ProposedBounds(pointer, text), text);
            owner_ = widget;
            expiry_.start();
            return true;
        }
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::FocusOut:  // a tip shown for the keyboard goes with it
            if (watched == owner_) HideHint();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:  // what lies under the pointer may scroll away
            if (hint_.isVisible()) HideHint();
            return false;
        default:
            return false;
    }
}

}  // namespace rondelo
