// SPDX-License-Identifier: GPL-3.0-or-later
// The row of a list marked as the one just entered: the panel sets it, assistive tools hear it as
// the selected row.
#pragma once

#include <QVariant>
#include <QWidget>

namespace rondelo {

inline constexpr char MarkedRowProperty[] = "rondeloMarkedRow";

// -1 for no row.
inline void SetMarkedRow(QWidget& list, int row) {
    list.setProperty(MarkedRowProperty, row);
}

inline int MarkedRow(const QWidget& list) {
    const QVariant row = list.property(MarkedRowProperty);
    return row.isValid() ? row.toInt() : -1;
}

}  // namespace rondelo
