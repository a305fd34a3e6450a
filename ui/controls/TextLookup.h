// One entry of the text table as the controls show it.
#pragma once

#include <QString>

#include "LanguageTexts.h"

namespace rondelo {

// A loaded table always holds every entry the game asks for; a number outside it gives "".
inline QString TextAt(const TextTable& texts, int number) {
    if (number < 0 || number >= static_cast<int>(texts.size())) return {};
    return QString::fromStdString(texts[number]);
}

}  // namespace rondelo
