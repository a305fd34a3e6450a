// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace rondelo {

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr int kMagnifyUpTo = 48;  // pictures this wide or narrower are shown twice as large

struct Tile {
    QString name;
    QImage image;
    QRect box;  // where the picture goes on the sheet
};

int Scale(const QImage& image) {
    return image.width() <= kMagnifyUpTo ? 2 : 1;
}

// Places the tiles in rows; among the small pictures, one of another size than the one before
// starts a new row, so that each family of sprites keeps together.
int Layout(std::vector<Tile>& tiles, const QFontMetrics& metrics) {
    int x = kGap, y = kGap, rowHeight = 0;
    QSize previous;
    for (Tile& tile : tiles) {
        const QSize size = tile.image.size() * Scale(tile.image);
        const int width = std::max(size.width(), metrics.horizontalAdvance(tile.name));
        const bool small = tile.image.width() <= kMagnifyUpTo;
        if (x > kGap && (x + width > kSheetWidth || (size != previous && small))) {
            x = kGap;
            y += rowHeight + kLabelHeight + kGap;
            rowHeight = 0;
        }
        tile.box = QRect(QPoint(x, y), size);
        x += width + kGap;
        rowHeight = std::max(rowHeight, size.height());
        previous = size;
    }
    return y + rowHeight + kLabelHeight + kGap;
}

}  // namespace

QImage ContactSheet(const std::vector<BitmapAsset>& assets) {
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    std::vector<Tile> tiles;
    for (const BitmapAsset& asset : assets) tiles.push_back({asset.name, asset.draw(1), {}});
    const int height = Layout(tiles, metrics);

    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(84, 90, 104));
    QPainter painter(&sheet);
    painter.setFont(font);
    for (const Tile& tile : tiles) {
        if (tile.image.hasAlphaChannel()) {
            for (int cy = 0; cy < tile.box.height(); cy += 8) {
                for (int cx = 0; cx < tile.box.width(); cx += 8) {
                    const bool light = ((cx + cy) / 8) % 2 == 0;
                    painter.fillRect(
                        QRect(tile.box.x() + cx, tile.box.y() + cy, 8, 8).intersected(tile.box),
                        light ? QColor(236, 236, 236) : QColor(200, 200, 200));
                }
            }
        }
        painter.drawImage(tile.box, tile.image);
        painter.setPen(Qt::white);
        painter.drawText(tile.box.left(), tile.box.bottom() + 1 + metrics.ascent() + 2, tile.name);
    }
    return sheet;
}

}  // namespace rondelo
