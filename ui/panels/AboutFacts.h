// SPDX-License-Identifier: GPL-3.0-or-later
// What the About panel says in every language: the program, its copyright and where to reach
// its makers. The links show these addresses and open the same ones.
#pragma once

namespace rondelo::about_facts {

inline constexpr char ProgramName[] = "Rondelo 2.0";
inline constexpr char Copyright[] = "Copyright (C) 2026 The Rondelo Team";
inline constexpr char Mail[] = "team@rondelo.org";
inline constexpr char Website[] = "https://www.rondelo.org";

}  // namespace rondelo::about_facts
