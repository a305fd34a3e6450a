// SPDX-License-Identifier: GPL-3.0-or-later
// Language files: any bytes give a full table of UTF-8 texts.
#include "FuzzCheck.h"
#include "LanguageTexts.h"
#include "TextEncoding.h"

using namespace rondelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const TextTable texts = TextsFromBytes(fuzz::AsText(data, size));
    fuzz::Check(texts.size() >= static_cast<std::size_t>(TextCount), "every entry is there");
    for (const std::string& text : texts) fuzz::Check(IsValidUtf8(text), "texts are UTF-8");
    return 0;
}
