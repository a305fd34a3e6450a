// The empty cells, the grid they form and the grid-line erasers.

#include <gtest/gtest.h>

#include "Assets.h"
#include "PixelScan.h"

namespace rondelo {
namespace {

const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kBlackPixel = qRgb(0, 0, 0);

TEST(BoardPieces, EmptyCellHasItsBevelsAroundASilverInterior) {
    const QImage cell = LoadBitmapAsset(u"PUSTY");
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 45; ++x) {
            const bool interiorX = x >= 2 && x <= 42;
            const bool interiorY = y >= 2 && y <= 42;
            QRgb expected;
            if (interiorX && interiorY) {
                expected = kSilverPixel;
            } else if ((y < 2 && interiorX) || (x < 2 && interiorY)) {
                expected = kWhitePixel;
            } else if ((y > 42 && interiorX) || (x > 42 && interiorY)) {
                expected = kBlackPixel;
            } else {
                continue;  // where two bevels meet in a corner
            }
            ASSERT_TRUE(SameRgb(cell.pixel(x, y), expected)) << x << "," << y;
        }
    }
}

TEST(BoardPieces, CornerCellsDifferFromThePlainCellOnlyInTheirOuterCorner) {
    const QImage plain = LoadBitmapAsset(u"PUSTY");
    struct Corner {
        const char* name;
        QPoint outer;  // the cell's pixel at the board's corner
    };
    const Corner kCorners[] = {
        {"PUSTYLG", {0, 0}}, {"PUSTYPG", {44, 0}}, {"PUSTYLD", {0, 44}}, {"PUSTYPD", {44, 44}}};
    for (const Corner& corner : kCorners) {
        SCOPED_TRACE(corner.name);
        const QImage cell = LoadBitmapAsset(QString(corner.name));
        EXPECT_FALSE(SameRgb(cell.pixel(corner.outer), plain.pixel(corner.outer)));
        for (int y = 0; y < 45; ++y) {
            for (int x = 0; x < 45; ++x) {
                if (std::abs(x - corner.outer.x()) < 14 && std::abs(y - corner.outer.y()) < 14) {
                    continue;
                }
                ASSERT_TRUE(SameRgb(cell.pixel(x, y), plain.pixel(x, y))) << x << "," << y;
            }
        }
    }
}

TEST(BoardPieces, GridIsTheEmptyCellsWithTheirCorners) {
    const QImage grid = LoadBitmapAsset(u"SIATKA");
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const bool left = column == 0, right = column == 8, top = row == 0, bottom = row == 8;
            const char* name = top && left       ? "PUSTYLG"
                               : top && right    ? "PUSTYPG"
                               : bottom && left  ? "PUSTYLD"
                               : bottom && right ? "PUSTYPD"
                                                 : "PUSTY";
            const QImage cell = LoadBitmapAsset(QString(name));
            EXPECT_EQ(grid.copy(column * 45, row * 45, 45, 45), cell) << column << "," << row;
        }
    }
}

TEST(BoardPieces, ErasersCarryTheGridLineOnSilver) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "EV" : "EH");
        const QImage eraser = LoadBitmapAsset(vertical ? u"EV" : u"EH");
        for (int along = 0; along < 41; ++along) {
            for (int across = 0; across < 41; ++across) {
                const QRgb expected = across == 19 || across == 20   ? kBlackPixel
                                      : across == 21 || across == 22 ? kWhitePixel
                                                                     : kSilverPixel;
                const QRgb pixel =
                    vertical ? eraser.pixel(across, along) : eraser.pixel(along, across);
                ASSERT_TRUE(SameRgb(pixel, expected)) << along << "," << across;
            }
        }
    }
}

}  // namespace
}  // namespace rondelo
