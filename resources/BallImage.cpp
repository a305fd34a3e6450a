// SPDX-License-Identifier: GPL-3.0-or-later
#include "BallImage.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "Palette.h"

namespace rondelo {

QColor BallColour(int colour) {
    // Chosen so that the colours of a 5-colour game stay apart for eyes that lack one kind of
    // cone too, and those of 7 and 9 colours as far as that allows: lightness separates brown,
    // red and dark green, which such eyes see in nearly one hue.
    static const std::array<QColor, 9> kColours{{
        {95, 47, 23},    // brown
        {255, 31, 7},    // red
        {23, 39, 175},   // blue
        {255, 247, 15},  // yellow
        {63, 207, 103},  // green
        {255, 63, 255},  // magenta
        {63, 239, 255},  // cyan
        {247, 143, 15},  // orange
        {39, 119, 71},   // dark green
    }};
    return colour >= 1 && colour <= 9 ? kColours[colour - 1] : kSilver;
}

namespace {

constexpr int kSamples = 4;  // per axis, so every pixel averages 16 shaded samples

struct Vec {
    double x, y, z;
};

double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Normalised(const Vec& v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Shade one point of the unit disc: u and v run from -1 to 1 across the ball.
std::array<double, 3> Shade(double u, double v, const QColor& base) {
    static const Vec light = Normalised({-0.5, -0.65, 0.75});
    static const Vec halfway = Normalised({light.x, light.y, light.z + 1.0});
    static const Vec bounce = Normalised({0.25, 0.9, 0.35});
    const Vec n{u, v, std::sqrt(std::max(0.0, 1.0 - u * u - v * v))};

    const double diffuse = std::max(0.0, Dot(n, light));
    const double facing = std::pow(n.z, 0.45);  // darkens the rim softly
    const double reflected = std::pow(std::max(0.0, Dot(n, bounce)), 3.0) * 0.22;
    const double nh = std::max(0.0, Dot(n, halfway));
    const double specular = std::pow(nh, 45.0) * 0.95 + std::pow(nh, 7.0) * 0.14;

    const double body = (0.30 + 0.80 * diffuse) * (0.50 + 0.50 * facing);
    std::array<double, 3> rgb{base.redF(), base.greenF(), base.blueF()};
    for (double& channel : rgb) {
        const double lit = channel * body + (0.35 + 0.65 * channel) * reflected;
        channel = std::clamp(lit + specular * (1.0 - lit), 0.0, 1.0);
    }
    return rgb;
}

}  // namespace

QImage RenderBallImage(int width, int height, const QColor& base) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            std::array<double, 3> sum{};
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double u = (x + (sx + 0.5) / kSamples - rx) / rx;
                    const double v = (y + (sy + 0.5) / kSamples - ry) / ry;
                    if (u * u + v * v > 1.0) continue;
                    const auto rgb = Shade(u, v, base);
                    for (int c = 0; c < 3; ++c) sum[c] += rgb[c];
                    ++inside;
                }
            }
            constexpr double kTotal = kSamples * kSamples;
            const auto channel = [&](int c) {
                return static_cast<int>(std::lround(255.0 * sum[c] / kTotal));
            };
            line[x] = qRgba(channel(0), channel(1), channel(2),
                            static_cast<int>(std::lround(255.0 * inside / kTotal)));
        }
    }
    return image;
}

void PaintBall(QPainter& painter, const QRect& box, const QColor& base) {
    const QRect onDevice = painter.worldTransform().mapRect(QRectF(box)).toRect();
    painter.save();
    painter.resetTransform();
    painter.drawImage(onDevice.topLeft(),
                      RenderBallImage(onDevice.width(), onDevice.height(), base));
    painter.restore();
}

}  // namespace rondelo
