// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandedPicture.h"

#include <QResource>
#include <algorithm>
#include <vector>

#include "Assets.h"
#include "MemoryShortage.h"
#include "PictureData.h"
#include "ResourcePaths.h"

namespace rondelo {

// Ratios above 1 take the bands drawn at DoubleScale. For a ratio the bands are not drawn for, the
// whole picture is resampled once and bands_ stays 0.
BandedPicture::BandedPicture(QStringView name, qreal ratio)
    : name_(name.toString()), scale_(ratio > 1 ? DoubleScale : 1) {
    if (!DrawnForRatio(ratio)) {
        resampled_ = LoadScreenPicture(name, ratio);
        return;
    }
    while (QResource(BandPath(name, scale_, bands_)).isValid()) ++bands_;
}

void BandedPicture::ForEachBand(const BandUser& use) const {
    if (!resampled_.isNull()) return use(resampled_, QPoint(0, 0));
    ForEachBand(QRect(0, 0, 1, bands_ * BandRows), use);
}

void BandedPicture::ForEachBand(const QRect& area, const BandUser& use) const {
    if (!resampled_.isNull()) {
        if (area.intersects(QRect(QPoint(0, 0), resampled_.deviceIndependentSize().toSize())))
            use(resampled_, QPoint(0, 0));
        return;
    }
    // For bands of 100 rows, an area from row 150 to row 320 unpacks bands 1 to 3; the clamps keep
    // rows outside the picture out.
    const int first = std::max(0, area.top() / BandRows);
    const int last = std::min(bands_ - 1, area.bottom() / BandRows);
    UnpackBuffer buffer;
    for (int band = first; band <= last; ++band) {
        const QString path = BandPath(name_, scale_, band);
        QImage picture = buffer.Unpack(QResource(path));
        // Every band is tested to unpack: one that does not was refused its memory.
        if (picture.isNull()) throw MemoryShortage("cannot unpack the picture", qPrintable(path));
        picture.setDevicePixelRatio(scale_);
        use(picture, QPoint(0, band * BandRows));
    }
}

QImage BandedPicture::Whole() const {
    if (!resampled_.isNull()) return resampled_;
    std::vector<QImage> bands;
    // Each band is copied, because the picture handed to the callback lasts only for that call.
    ForEachBand([&](const QImage& band, QPoint) { bands.push_back(band.copy()); });
    if (bands.empty()) return {};
    int height = 0;
    for (const QImage& band : bands) height += band.height();
    // Rows are copied byte for byte, so every band must share the first band's width and format.
    QImage whole(bands.front().width(), height, bands.front().format());
    int y = 0;
    for (const QImage& band : bands) {
        for (int row = 0; row < band.height(); ++row, ++y) {
            std::copy_n(band.constScanLine(row), band.bytesPerLine(), whole.scanLine(y));
        }
    }
    return whole;
}

QRgb BandedPicture::BottomLeftPixel() const {
    if (!bottomLeft_) {
        bottomLeft_ = resampled_.isNull() ? 0 : resampled_.pixel(0, resampled_.height() - 1);
        // The 1×1 area on the last band's top row meets only that band. When bands_ is 0 it lies
        // above the picture, so the value set just before stays.
        ForEachBand(QRect(0, (bands_ - 1) * BandRows, 1, 1), [&](const QImage& band, QPoint) {
            bottomLeft_ = band.pixel(0, band.height() - 1);
        });
    }
    return *bottomLeft_;
}

}  // namespace rondelo
