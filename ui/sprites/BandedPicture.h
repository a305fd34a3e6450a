// SPDX-License-Identifier: GPL-3.0-or-later
// A large picture stored as bands of rows, each packed by itself (the window's background, the
// panels' frames). Drawing a part of it unpacks only the bands that part meets, one after another
// into one small buffer, and keeps none: the picture is never whole in memory, and what shows of
// it lives in the window's own backing store. At a screen ratio the pictures are not drawn for,
// the picture is resampled whole once and kept, as LoadScreenPicture gives it.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace rondelo {

class BandedPicture {
public:
    BandedPicture() = default;
    // The banded picture `name` for a screen of `ratio`; null when there is none of that name.
    BandedPicture(QStringView name, qreal ratio);

    bool isNull() const { return bands_ == 0 && resampled_.isNull(); }

    // Calls `use` for each band that meets `area` (in the layout's pixels), from the top, with the
    // band's picture, which carries the screen's device pixel ratio and lasts only for the call,
    // and its top-left corner in the layout's pixels.
    using BandUser = std::function<void(const QImage& band, QPoint at)>;
    void ForEachBand(const QRect& area, const BandUser& use) const;
    // The same for every band.
    void ForEachBand(const BandUser& use) const;

    // The whole picture, put together from its bands.
    QImage Whole() const;

    // The colour of the picture's bottom-left pixel, looked up once.
    QRgb BottomLeftPixel() const;

private:
    QString name_;
    int scale_ = 1;  // the scale the bands are drawn at
    int bands_ = 0;
    QImage resampled_;
    mutable std::optional<QRgb> bottomLeft_;
};

}  // namespace rondelo
