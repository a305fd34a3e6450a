// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameView.h"

#include <QWidget>

namespace rondelo {

// Goes by the top-level window of `control`, which must not be null.
const GameView* ViewOf(const QWidget* control) {
    return dynamic_cast<const GameView*>(control->window());
}

}  // namespace rondelo
