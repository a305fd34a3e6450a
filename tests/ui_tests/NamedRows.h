// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of a parameterised table go by their `name`: in the test names and in ctest's listing,
// which would otherwise show each row as raw bytes. A file whose rows live in an unnamed
// namespace brings PrintTo into it with a using-declaration, so the test printer finds it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace rondelo::testing {

template <class Row>
concept NamedRow = requires(const Row& row) {
    std::string_view(row.name);
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P over such rows.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace rondelo::testing
