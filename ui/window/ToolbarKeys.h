// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the toolbar: each clicks its button. A button's first key is the one its tooltip,
// the invitation and the help pages name; a second one is the same key of another desktop's
// habit.
#pragma once

#include <QKeySequence>
#include <QString>
#include <array>

namespace rondelo {

struct ToolbarKey {
    int imageNumber;  // Image2 .. Image12
    QKeyCombination keys;
};

inline constexpr std::array<ToolbarKey, 10> ToolbarKeys{{
    {2, Qt::CTRL | Qt::Key_N},
    {3, Qt::CTRL | Qt::Key_O},
    {4, Qt::CTRL | Qt::Key_S},
    {5, Qt::CTRL | Qt::Key_H},
    {6, Qt::CTRL | Qt::Key_P},
    {6, Qt::CTRL | Qt::Key_Comma},
    {8, Qt::CTRL | Qt::Key_Z},
    {9, Qt::SHIFT | Qt::Key_F1},
    {10, QKeyCombination(Qt::Key_F1)},
    {12, Qt::CTRL | Qt::Key_Q},
}};

// The first key of a button as the desktop writes it ("Ctrl+N"); empty when it has none.
inline QString KeyText(int imageNumber) {
    for (const ToolbarKey& key : ToolbarKeys) {
        if (key.imageNumber == imageNumber)
            return QKeySequence(key.keys).toString(QKeySequence::NativeText);
    }
    return {};
}

}  // namespace rondelo
