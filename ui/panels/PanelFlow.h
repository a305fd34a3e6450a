// SPDX-License-Identifier: GPL-3.0-or-later
// The open panel's code, as the panel families read and change it.
#pragma once

#include "PanelState.h"

namespace rondelo {

class PanelFlow {
public:
    virtual PanelState State() const = 0;
    virtual void SetState(PanelState state) = 0;
    virtual void PokazOkno() = 0;  // shows the panel that State() names

protected:
    ~PanelFlow() = default;
};

}  // namespace rondelo
