// SPDX-License-Identifier: GPL-3.0-or-later
// How far apart two colours look, to normal eyes and to eyes that lack one kind of cone: the
// dichromacies are simulated with the matrices of Machado, Oliveira and Fernandes (2009) at full
// severity, applied in linear sRGB, and distances are CIEDE2000 in CIELAB under D65.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rondelo {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia,
                                                Vision::Deuteranopia, Vision::Tritanopia};

std::string_view VisionName(Vision vision);

struct Lab {
    double L = 0, a = 0, b = 0;
};

// An 8-bit sRGB colour as `vision` sees it, as 8-bit sRGB (what a simulated screenshot shows).
std::array<uint8_t, 3> SimulatedRgb(uint8_t red, uint8_t green, uint8_t blue, Vision vision);

// An 8-bit sRGB colour as `vision` sees it, in CIELAB. The simulated colour is clipped to the
// screen's range before it is measured.
Lab SeenLab(uint8_t red, uint8_t green, uint8_t blue, Vision vision);

double Ciede2000(const Lab& first, const Lab& second);

}  // namespace rondelo
