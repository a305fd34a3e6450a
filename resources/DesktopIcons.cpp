// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopIcons.h"

#include <QDir>

#include "PointerAndIcon.h"

namespace rondelo {

namespace {
constexpr int ThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
}

bool WriteDesktopIcons(const QString& folder, const QString& name) {
    for (int size : ThemeSizes) {
        // For folder "icons" and size 48, this gives "icons/48x48/apps": %2 appears twice, and
        // mkpath also creates missing parent folders.
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        // The first failed mkpath or save returns false at once; sizes already written stay on
        // disk.
        if (!QDir().mkpath(sizeFolder)) return false;
        if (!ApplicationIcon(size).save(sizeFolder + '/' + name + ".png", "PNG")) return false;
    }
    return true;
}

}  // namespace rondelo
