// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: where the player left it last time, while that place is still on a
// screen, else in the middle of the screen; and always inside the screen's free area as far as it
// fits, with its title tab on it, so a window larger than the screen can still be dragged.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <optional>

class QWidget;

namespace rondelo {

// The window's top-left corner for a window of `size` whose title tab is `tab` (in the window),
// with the screens' free `areas`, the primary screen's first.
QPoint ChooseWindowPlace(QSize size, QRect tab, std::optional<QPoint> remembered,
                         const QList<QRect>& areas);

class WindowPlacement {
public:
    // The place is remembered in the settings of `configDir`.
    WindowPlacement(QWidget& window, std::filesystem::path configDir);

    // Before the window is first shown.
    void Place();
    // At the end of the game: where the player moved the window to, for the next start. Only a
    // convenience: a place that cannot be written is not worth an error box on the way out.
    void Remember() const;

private:
    QWidget& window_;
    std::filesystem::path configDir_;
    QPoint placed_;
};

}  // namespace rondelo
