// SPDX-License-Identifier: GPL-3.0-or-later
// Memory running out ends the game with a word to the player instead of a crash, a black window
// or a hang. While the report is in place, an uncaught std::bad_alloc (an allocation of ours that
// failed, or a MemoryShortage: a picture that could not be unpacked, a window that could not be
// painted) and Qt's warning that it could not start a thread (the display's event reader or the
// session bus would then wait for it forever) end the program with exit status 1, after a line on
// standard error and, where a window can still be shown, a box that says why.
#pragma once

#include "GameFolders.h"

namespace rondelo {

class ShortageReport {
public:
    ShortageReport();
    ~ShortageReport();  // hands back the handlers it replaced
    ShortageReport(const ShortageReport&) = delete;
    ShortageReport& operator=(const ShortageReport&) = delete;

    // The box speaks the language of the game of `folders` (English until this is known).
    void TextsFrom(const GameFolders& folders);

    // What the program says on standard error before it ends.
    static constexpr const char* Line = "rondelo: not enough memory: ";
};

}  // namespace rondelo
