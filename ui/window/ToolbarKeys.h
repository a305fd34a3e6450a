// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the toolbar: each clicks its button. A button's first key is the one its tooltip,
// the invitation and the help pages name; a second one is the same key of another desktop's
// habit.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "text/TextLookup.h"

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

// Only these modifiers have a name in the text table.
inline constexpr Qt::KeyboardModifiers NamedModifiers = Qt::ControlModifier | Qt::ShiftModifier;
static_assert(std::ranges::all_of(ToolbarKeys, [](const ToolbarKey& key) {
    return (key.keys.keyboardModifiers() & ~NamedModifiers) == Qt::NoModifier;
}));

// A modifier's name in the language; a damaged file's empty entry would leave a bare "+N".
inline QString ModifierName(const TextTable& texts, TextId id) {
    const QString name = TextAt(texts, id);
    return name.isEmpty() ? TextAt(BuiltInTexts(), id) : name;
}

// The first key of a button as the language writes it ("Strg+N"): Qt's own names would stay
// English, as its translations are not loaded. Empty when the button has none.
inline QString KeyText(const TextTable& texts, int imageNumber) {
    for (const ToolbarKey& key : ToolbarKeys) {
        if (key.imageNumber != imageNumber) continue;
        QStringList parts;
        if (key.keys.keyboardModifiers() & Qt::ControlModifier)
            parts += ModifierName(texts, TextId::KeyCtrl);
        if (key.keys.keyboardModifiers() & Qt::ShiftModifier)
            parts += ModifierName(texts, TextId::KeyShift);
        parts += QKeySequence(QKeyCombination(key.keys.key())).toString(QKeySequence::NativeText);
        return parts.join(QLatin1Char('+'));
    }
    return {};
}

}  // namespace rondelo
