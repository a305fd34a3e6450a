// SPDX-License-Identifier: GPL-3.0-or-later
// What a fuzz target needs besides the code under test: its input as text, and a check that
// stops the run (so libFuzzer keeps the input) when a property of the reader does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace rondelo::fuzz {

inline std::string_view AsText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

}  // namespace rondelo::fuzz
