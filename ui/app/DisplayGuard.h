// SPDX-License-Identifier: GPL-3.0-or-later
// Qt ends a program that cannot reach its display with an abort and advice about reinstalling.
// While the application object is being made, this guard turns that into one clear line and an
// ordinary failure exit; the platform's warnings of that moment are kept back until the display
// is known to work.
#pragma once

#include <QString>
#include <QtGlobal>

namespace rondelo {

class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();  // hands back the previous message handler and the kept warnings
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

// "cannot open the display ..." naming the display asked for.
QString CannotOpenDisplayLine();

}  // namespace rondelo
