// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPieces.h"

#include <array>
#include <cmath>

#include "PaintHelpers.h"
#include "Palette.h"
#include "WindowLayout.h"

namespace rondelo {

namespace {

// Per axis, so each corner pixel averages 16 samples.
constexpr int kSamples = 4;

// The colour of a point in a board corner, `dx` and `dy` measured from the corner's centre of
// curvature: the cell's silver, the cell's bevel, the sunken wall of the frame, the frame's face.
QColor CornerPoint(double dx, double dy, int scale) {
    const double distance = std::hypot(dx, dy);
    // True when the point lies above and left of the diagonal through the centre of curvature, the
    // side that faces the light.
    const bool facesLight = dx + dy < 0;  // the outward normal points up or left
    const double r = kBoardCornerRadius * scale;
    const double bevel = kBevelWidth * scale;
    // At scale 1, r is 9 and bevel 2: silver below 7, the cell's bevel from 7 to 9, the frame's
    // wall from 9 to 11, silver beyond.
    if (distance < r - bevel) return kSilver;
    if (distance < r) return facesLight ? kWhite : kBlack;
    if (distance < r + bevel) return facesLight ? kShade : kWhite;
    return kSilver;
}

// Antialiases one corner of the board in its well: the square of side r + 2 in the corner of the
// well picture given by the signs.
void PaintCorner(QImage& well, int signX, int signY, int scale) {
    // zone is 11 at scale 1, so bands reaching r + bevel just touch the picture's edge; with a
    // 409-wide well the right corners centre on 398.
    const int zone = (kBoardCornerRadius + kBevelWidth) * scale;
    const int size = well.width();
    const double centreX = signX < 0 ? zone : size - zone;
    const double centreY = signY < 0 ? zone : size - zone;
    const int left = signX < 0 ? 0 : size - zone;
    const int top = signY < 0 ? 0 : size - zone;
    for (int y = top; y < top + zone; ++y) {
        for (int x = left; x < left + zone; ++x) {
            double red = 0, green = 0, blue = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid inside the pixel, offsets 0.125
                    // to 0.875.
                    const QColor c = CornerPoint(x + (sx + 0.5) / kSamples - centreX,
                                                 y + (sy + 0.5) / kSamples - centreY, scale);
                    red += c.red();
                    green += c.green();
                    blue += c.blue();
                }
            }
            constexpr double kTotal = kSamples * kSamples;
            // The 16 colours are averaged into one opaque pixel, so the curve is antialiased
            // against the silver it replaces.
            well.setPixel(x, y,
                          qRgb(std::lround(red / kTotal), std::lround(green / kTotal),
                               std::lround(blue / kTotal)));
        }
    }
}

}  // namespace

QImage BoardInWell(int scale) {
    const int size = (kBoardSize + 2 * kBevelWidth) * scale;
    const int bevel = kBevelWidth * scale;
    const int cell = kCellSize * scale;
    QImage well = SilverImage(size, size);
    // The pairs here and for the cells, kShade and kWhite then kWhite and kBlack, are the pairs
    // CornerPoint gives the wall and the cell bevel, so curved corners meet the straight edges.
    DrawBevel(well, QRect(0, 0, size, size), bevel, kShade, kWhite);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            DrawBevel(well, QRect(bevel + column * cell, bevel + row * cell, cell, cell), bevel,
                      kWhite, kBlack);
        }
    }
    // The corners come last so they overwrite the square bevels already in those zones.
    for (int signY : {-1, 1}) {
        for (int signX : {-1, 1}) PaintCorner(well, signX, signY, scale);
    }
    return well;
}

QImage EmptyBoard(int scale) {
    // Cuts the well's bevel off: starting 2 x scale in, 405 x scale square, keeping the curved
    // corner cells.
    return BoardInWell(scale).copy(kBevelWidth * scale, kBevelWidth * scale, kBoardSize * scale,
                                   kBoardSize * scale);
}

QImage EmptyCell(CellKind kind, int scale) {
    constexpr int kLast = kBoardSize - kCellSize;
    static const std::array<QPoint, 5> kOrigins{
        {{4 * kCellSize, 4 * kCellSize}, {0, 0}, {kLast, 0}, {0, kLast}, {kLast, kLast}}};
    // Indexed by the CellKind's value, so the table follows Plain, TopLeft, TopRight, BottomLeft,
    // BottomRight only while those values are 0..4; Plain is the centre cell at 180, 180.
    const QPoint origin = kOrigins[static_cast<int>(kind)];
    // Each call renders the whole board and copies one 45 x 45 cell scaled.
    return EmptyBoard(scale).copy(QRect(origin * scale, QSize(kCellSize, kCellSize) * scale));
}

QImage GridLineSprite(bool vertical, int scale) {
    QImage sprite = SilverImage(41 * scale, 41 * scale);
    for (int along = 0; along < 41 * scale; ++along) {
        // Rows or columns 19..22 form a 4-pixel line centred on 20.5 of 41: black on 19 and 20,
        // white on 21 and 22; at scale 2 this is 38..45.
        for (int across = 19 * scale; across < 23 * scale; ++across) {
            const QColor colour = across < 21 * scale ? kBlack : kWhite;
            if (vertical) {
                sprite.setPixelColor(across, along, colour);
            } else {
                sprite.setPixelColor(along, across, colour);
            }
        }
    }
    return sprite;
}

}  // namespace rondelo
