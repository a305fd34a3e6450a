// SPDX-License-Identifier: GPL-3.0-or-later
// The language files the game ships (the source tree's lang/), for the tests that check each.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rondelo::testing {

inline const std::filesystem::path ShippedLanguageFolder(RONDELO_SOURCE_LANG);

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Their names, as the game lists them, in a fixed order.
inline std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedLanguageFolder)) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace rondelo::testing
