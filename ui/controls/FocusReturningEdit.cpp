// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusReturningEdit.h"

namespace rondelo {

void FocusReturningEdit::hideEvent(QHideEvent* event) {
    // The window's own hiding is left alone: it keeps its focus widget for when it comes back.
    if (!isWindow() && window()->isVisible() && window()->focusWidget() == this)
        window()->setFocus();
    QLineEdit::hideEvent(event);
}

}  // namespace rondelo
