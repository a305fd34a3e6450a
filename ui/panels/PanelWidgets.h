// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a panel control as its declaration describes it: named, placed, styled, hidden.
#pragma once

class QWidget;

namespace rondelo {

struct ControlDeclaration;

// A child of `window`; `frame` is the frame picture the control is drawn in, made before it, or
// null. What assistive tools read of its place (ControlLinks) is set before it is first hidden.
QWidget* MakeControl(QWidget& window, const ControlDeclaration& declaration, QWidget* frame);

}  // namespace rondelo
