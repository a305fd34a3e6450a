// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers in text: the two readers agree where both accept, and numbers read back.
#include <string>

#include "FuzzCheck.h"
#include "IntegerText.h"

using namespace rondelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const auto settings = ParseSettingsInteger(text);
    const auto decimal = ParseDecimal(text);
    if (decimal) fuzz::Check(settings == decimal, "decimal text reads the same by both rules");
    if (settings) {
        fuzz::Check(ParseSettingsInteger(std::to_string(*settings)) == settings,
                    "a number written in decimal reads back");
    }
    return 0;
}
