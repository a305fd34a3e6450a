#include "WindowShape.h"

#include <vector>

namespace rondelo {

QRegion BuildWindowShape(const QImage& picture, QRgb key) {
    // Rows come in y order and runs in x order, so the rectangles can be handed over at once
    // instead of being merged one by one.
    std::vector<QRect> runs;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb opaqueKey = key | 0xff000000u;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && line[x] == opaqueKey) ++x;
            const int first = x;
            while (x < width && line[x] != opaqueKey) ++x;
            const int last = x - 1;
            if (last > first) runs.emplace_back(first + 1, y, last - first, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

}  // namespace rondelo
