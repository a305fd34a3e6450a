// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "FileError.h"
#include "Remembered.h"
#include "WindowGeometry.h"

namespace rondelo {

namespace {

// One axis. A window that fits stays wholly inside the area, as near the wanted place as it can.
// A larger one covers the area, with the part to keep (the title tab) on it.
int Fit(int wanted, int size, int keepAt, int keepSize, int areaAt, int areaSize) {
    if (size <= areaSize) return std::clamp(wanted, areaAt, areaAt + areaSize - size);
    const int low = std::max(areaAt + areaSize - size, areaAt - keepAt);
    const int high = std::min(areaAt, areaAt + areaSize - keepAt - keepSize);
    return low <= high ? std::clamp(wanted, low, high) : areaAt - keepAt;
}

// Wayland gives a window no place of its own on the desktop: the compositor chooses it.
bool PlacesKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QList<QRect> FreeAreas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) areas << screen->availableGeometry();
    }
    return areas;
}

}  // namespace

QPoint ChooseWindowPlace(QSize size, QRect tab, std::optional<QPoint> remembered,
                         const QList<QRect>& areas) {
    if (areas.isEmpty()) return remembered.value_or(QPoint());
    QRect area = areas.front();
    QPoint wanted = area.center() - QRect(QPoint(), size).center();
    // A screen taken away, or a smaller one, may have left the place off every screen.
    if (remembered) {
        const QRect rememberedTab = tab.translated(*remembered);
        const auto found = std::ranges::find_if(
            areas, [&](const QRect& free) { return free.contains(rememberedTab); });
        if (found != areas.end()) {
            area = *found;
            wanted = *remembered;
        }
    }
    return {Fit(wanted.x(), size.width(), tab.x(), tab.width(), area.x(), area.width()),
            Fit(wanted.y(), size.height(), tab.y(), tab.height(), area.y(), area.height())};
}

WindowPlacement::WindowPlacement(QWidget& window, std::filesystem::path configDir)
    : window_(window), configDir_(std::move(configDir)) {}

void WindowPlacement::Place() {
    std::optional<QPoint> remembered;
    if (PlacesKnown()) {
        if (const auto place = LoadWindowPlace(configDir_))
            remembered = QPoint(place->Left, place->Top);
    }
    placed_ = ChooseWindowPlace(window_.size(), window_geometry::TitleTab, remembered, FreeAreas());
    window_.move(placed_);
}

// A window the player left where it opened is not written: the next start places it anew, on
// whatever screen there is then.
void WindowPlacement::Remember() const {
    const QPoint at = window_.pos();
    if (!PlacesKnown() || at == placed_) return;
    try {
        SaveWindowPlace(configDir_, {at.x(), at.y()});
    } catch (const FileError&) {
    }
}

}  // namespace rondelo
