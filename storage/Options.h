// SPDX-License-Identifier: GPL-3.0-or-later
// The options as the player is editing them in the options panel (PendingOptions).
#pragma once

#include <cstdint>
#include <string>

namespace rondelo {

struct TOpcje {
    bool Sound = false;
    bool NextColors = false;
    uint8_t Colors = 0;
    std::string Language;
    int32_t LanguageIndex = 0;  // position in the list of languages, from 0
    bool Symbols = false;       // the balls carry their colours' symbols
};

}  // namespace rondelo
