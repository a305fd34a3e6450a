// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlLinks.h"

#include <QVariant>
#include <QWidget>

namespace rondelo {

namespace {

// The dynamic Qt property that holds each control's links.
constexpr char LinksProperty[] = "rondeloControlLinks";

}  // namespace

void SetLinks(QWidget& control, const ControlLinks& links) {
    control.setProperty(LinksProperty, QVariant::fromValue(links));
}

ControlLinks LinksOf(const QWidget& control) {
    // An unset property gives an empty QVariant, and value() then gives a default ControlLinks.
    return control.property(LinksProperty).value<ControlLinks>();
}

}  // namespace rondelo
