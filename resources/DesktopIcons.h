// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rondelo {

// The desktop's icon theme sizes, each drawn at its own size: FOLDER/NxN/apps/NAME.png.
bool WriteDesktopIcons(const QString& folder, const QString& name);

}  // namespace rondelo
