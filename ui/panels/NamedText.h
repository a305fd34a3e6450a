// SPDX-License-Identifier: GPL-3.0-or-later
// A question that names a saved game: the name goes into the text's "%s" whole when the text then
// fits the label, else cut in the middle so that it and the characters around it (its quotes, a
// question mark) fit one line. A name of any length shows whole or visibly shortened, and never
// runs out of the frame.
#pragma once

#include <QString>

class QLabel;

namespace rondelo {

// `pattern` with "%s" filled in by `name`; a pattern without "%s" gets the name on a line of its
// own, so a translation that lacks it still names the game.
QString FillInName(const QString& pattern, const QString& name, const QLabel& label);

}  // namespace rondelo
