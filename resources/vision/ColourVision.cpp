// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rondelo {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// Normal vision gets the identity matrix, so every vision goes through the same steps and normal
// colours pass through unchanged.
const Matrix& SimulationMatrix(Vision vision) {
    static const Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                                     {0.114503, 0.786281, 0.099216},
                                     {-0.003882, -0.048116, 1.051998}}};
    static const Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}}};
    static const Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                                     {-0.078411, 0.930809, 0.147602},
                                     {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
        case Vision::Protanopia:
            return kProtanopia;
        case Vision::Deuteranopia:
            return kDeuteranopia;
        case Vision::Tritanopia:
            return kTritanopia;
        case Vision::Normal:
            break;
    }
    return kIdentity;
}

Triple Times(const Matrix& m, const Triple& v) {
    Triple out{};
    for (int row = 0; row < 3; ++row) {
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    }
    return out;
}

// Undoes the sRGB encoding: the curve is linear below the small threshold and a power of 2.4 above
// it. Channel 0 maps to 0 and 255 maps to 1.
double ToLinear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// This is the inverse of ToLinear, so encoding a linearised channel gives back channel / 255
// within rounding.
double ToEncoded(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

Triple SimulatedLinear(uint8_t red, uint8_t green, uint8_t blue, Vision vision) {
    Triple rgb = Times(SimulationMatrix(vision), {ToLinear(red), ToLinear(green), ToLinear(blue)});
    // A simulation matrix can push channels below 0 or above 1. Clamping keeps the pow in
    // ToEncoded away from negative numbers and the measured colour within the screen's range.
    for (double& channel : rgb) channel = std::clamp(channel, 0.0, 1.0);
    return rgb;
}

double LabCurve(double t) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    // This is the CIE lightness curve: a cube root above epsilon, and below it a straight line
    // that meets the cube root at epsilon, avoiding the cube root's infinite slope at zero.
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double Degrees(double radians) {
    const double degrees = radians * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees. Adding 360 to negatives puts hues in 0 to 360, which the
    // wrap-around rules in Ciede2000 rely on.
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

std::string_view VisionName(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        case Vision::Normal:
            break;
    }
    return "normal";
}

std::array<uint8_t, 3> SimulatedRgb(uint8_t red, uint8_t green, uint8_t blue, Vision vision) {
    const Triple rgb = SimulatedLinear(red, green, blue, vision);
    std::array<uint8_t, 3> out{};
    // With channels clamped, the encoded value lies in 0 to 1, so the rounded value fits uint8_t.
    // Linear 1 encodes to 1.055 - 0.055 = 1 and rounds to 255.
    for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::lround(255 * ToEncoded(rgb[c])));
    return out;
}

Lab SeenLab(uint8_t red, uint8_t green, uint8_t blue, Vision vision) {
    static const Matrix kToXyz{{{0.4124564, 0.3575761, 0.1804375},
                                {0.2126729, 0.7151522, 0.0721750},
                                {0.0193339, 0.1191920, 0.9503041}}};
    static const Triple kWhite{0.95047, 1.0, 1.08883};
    // These are the sRGB-to-XYZ matrix and the reference white under D65. Dividing by the white
    // makes white map to 1 on each axis.
    const Triple xyz = Times(kToXyz, SimulatedLinear(red, green, blue, vision));
    const double fx = LabCurve(xyz[0] / kWhite[0]);
    const double fy = LabCurve(xyz[1] / kWhite[1]);
    const double fz = LabCurve(xyz[2] / kWhite[2]);
    // For white each ratio is 1 and the curve gives 1, so L = 100 and a = b = 0.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal's formulation, with kL = kC = kH = 1.
double Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    // g stretches a* for greyish pairs. At a mean chroma of 0, g is 0.5 and a* grows by half; at
    // high chroma g falls toward 0.
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    // A colour with no chroma has no hue, so it gets 0.
    const double hp1 = cp1 == 0 ? 0 : Degrees(std::atan2(first.b, a1));
    const double hp2 = cp2 == 0 ? 0 : Degrees(std::atan2(second.b, a2));

    const double dL = second.L - first.L;
    const double dC = cp2 - cp1;
    double dh = 0;
    // The hue difference takes the short way round. Hues 350 and 10 give 10 - 350 = -340, which
    // becomes +20. With either chroma zero, the difference stays 0.
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    const double meanL = (first.L + second.L) / 2;
    const double meanCp = (cp1 + cp2) / 2;
    double meanH = hp1 + hp2;
    // For the same pair, |350 - 10| = 340 > 180 and the sum 360 is not below 360, so the mean is
    // (360 - 360) / 2 = 0, not 180. When either chroma is zero the sum is left whole, so the other
    // colour's hue stands as the mean.
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180) {
            meanH /= 2;
        } else {
            meanH = hp1 + hp2 < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    // dTheta peaks at 30 at hue 275 and fades within a few tens of degrees either side. Together
    // with rc it gives the rotation term rt, which couples the chroma and hue differences around
    // that hue.
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double l50 = (meanL - 50) * (meanL - 50);
    // sl is 1 at a mean lightness of 50 and grows away from it. At L 0 or 100, l50 = 2500 and sl
    // is about 1 + 37.5 / 50.2, or 1.75, so lightness differences there count less.
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    const double terms[] = {dL / sl, dC / sc, dH / sh};
    // Equal colours make every term 0, and so the distance is 0.
    return std::sqrt(terms[0] * terms[0] + terms[1] * terms[1] + terms[2] * terms[2] +
                     rt * terms[1] * terms[2]);
}

}  // namespace rondelo
