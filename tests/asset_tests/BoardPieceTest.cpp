// SPDX-License-Identifier: GPL-3.0-or-later
// The empty cells, the grid they form and the grid-line erasers.

#include <gtest/gtest.h>

#include "Assets.h"
#include "PixelScan.h"

namespace rondelo {
namespace {

const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kBlackPixel = qRgb(0, 0, 0);

// Each pixel of the plain cell, at scales 1 and 2, is sorted into the interior, one of the four
// bevel strips, or a corner. At scale 1 bevel is 2 and far is 43, so x and y in 2..42 must be
// silver, rows 0..1 over that span white, and rows 43..44 black.
TEST(BoardPieces, EmptyCellHasItsBevelsAroundASilverInterior) {
    for (int scale : kScales) {
        SCOPED_TRACE(scale);
        const QImage cell = LoadBitmapAsset(u"PUSTY", scale);
        ASSERT_EQ(cell.size(), QSize(45, 45) * scale);
        // far is the cell width minus the bevel width, 45 - 2 = 43, times the scale; at scale 2
        // the strips are 4 pixels wide and the far bevels start at 86 of 90.
        const int bevel = 2 * scale, far = 43 * scale;  // far: the first pixel of the far bevels
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                const bool interiorX = x >= bevel && x < far;
                const bool interiorY = y >= bevel && y < far;
                QRgb expected;
                if (interiorX && interiorY) {
                    expected = kSilverPixel;
                } else if ((y < bevel && interiorX) || (x < bevel && interiorY)) {
                    expected = kWhitePixel;
                } else if ((y >= far && interiorX) || (x >= far && interiorY)) {
                    expected = kBlackPixel;
                } else {
                    // The pixels where two strips overlap are not checked at all, so any colour
                    // may be drawn there.
                    continue;  // where two bevels meet in a corner
                }
                ASSERT_TRUE(SameRgb(cell.pixel(x, y), expected)) << x << "," << y;
            }
        }
    }
}

// Each corner variant must differ from the plain cell at its outermost pixel, and match it
// everywhere outside a 14-pixel-per-scale square at that corner.
TEST(BoardPieces, CornerCellsDifferFromThePlainCellOnlyInTheirOuterCorner) {
    struct Corner {
        const char* name;
        QPoint outer;  // the cell's corner at the board's corner: 0 or 1 across and down
    };
    const Corner kCorners[] = {
        {"PUSTYLG", {0, 0}}, {"PUSTYPG", {1, 0}}, {"PUSTYLD", {0, 1}}, {"PUSTYPD", {1, 1}}};
    for (int scale : kScales) {
        const QImage plain = LoadBitmapAsset(u"PUSTY", scale);
        const int last = 45 * scale - 1;
        for (const Corner& corner : kCorners) {
            SCOPED_TRACE(testing::Message() << corner.name << " scale " << scale);
            const QImage cell = LoadBitmapAsset(QString(corner.name), scale);
            // The 0/1 offsets times last give pixel coordinates: at scale 2 last is 89, so
            // PUSTYPD's outer corner is (89, 89).
            const QPoint outer = corner.outer * last;
            EXPECT_FALSE(SameRgb(cell.pixel(outer), plain.pixel(outer)));
            for (int y = 0; y <= last; ++y) {
                for (int x = 0; x <= last; ++x) {
                    // The skipped square is the pixels within 14 * scale of the outer corner on
                    // both axes. For PUSTYPG at scale 1, outer is (44, 0), so x 31..44 and y 0..13
                    // go unchecked.
                    if (std::abs(x - outer.x()) < 14 * scale &&
                        std::abs(y - outer.y()) < 14 * scale) {
                        continue;
                    }
                    ASSERT_TRUE(SameRgb(cell.pixel(x, y), plain.pixel(x, y))) << x << "," << y;
                }
            }
        }
    }
}

// The 405-pixel grid is 9 by 9 cells of 45; only the four board corners use the corner variants,
// for example column 8 row 0 must equal PUSTYPG.
TEST(BoardPieces, GridIsTheEmptyCellsWithTheirCorners) {
    for (int scale : kScales) {
        SCOPED_TRACE(scale);
        const QImage grid = LoadBitmapAsset(u"SIATKA", scale);
        ASSERT_EQ(grid.size(), QSize(405, 405) * scale);
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                const bool left = column == 0, right = column == 8, top = row == 0,
                           bottom = row == 8;
                const char* name = top && left       ? "PUSTYLG"
                                   : top && right    ? "PUSTYPG"
                                   : bottom && left  ? "PUSTYLD"
                                   : bottom && right ? "PUSTYPD"
                                                     : "PUSTY";
                const QImage cell = LoadBitmapAsset(QString(name), scale);
                // Scaled multiplies the layout rectangle, so column 2 row 1 at scale 2 is
                // QRect(180, 90, 90, 90); QImage equality compares the whole image, not just RGB.
                EXPECT_EQ(grid.copy(Scaled(QRect(column * 45, row * 45, 45, 45), scale)), cell)
                    << column << "," << row;
            }
        }
    }
}

// Both erasers are 41-square silver pictures crossed by one grid line: two layout pixels of black,
// then two of white.
TEST(BoardPieces, ErasersCarryTheGridLineOnSilver) {
    for (int scale : kScales) {
        for (bool vertical : {false, true}) {
            SCOPED_TRACE(testing::Message() << (vertical ? "EV" : "EH") << " scale " << scale);
            const QImage eraser = LoadBitmapAsset(vertical ? u"EV" : u"EH", scale);
            ASSERT_EQ(eraser.size(), QSize(41, 41) * scale);
            for (int along = 0; along < 41 * scale; ++along) {
                for (int across = 0; across < 41 * scale; ++across) {
                    // Black over pixels 19-20 of the layout, white over 21-22.
                    const int layoutPixel = across / scale;
                    const QRgb expected = layoutPixel == 19 || layoutPixel == 20   ? kBlackPixel
                                          : layoutPixel == 21 || layoutPixel == 22 ? kWhitePixel
                                                                                   : kSilverPixel;
                    // Swapping the coordinates makes the line vertical in EV, running down the
                    // picture, and horizontal in EH.
                    const QRgb pixel =
                        vertical ? eraser.pixel(across, along) : eraser.pixel(along, across);
                    ASSERT_TRUE(SameRgb(pixel, expected)) << along << "," << across;
                }
            }
        }
    }
}

}  // namespace
}  // namespace rondelo
