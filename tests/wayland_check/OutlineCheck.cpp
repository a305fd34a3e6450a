// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the game's window in a screenshot of a desktop of one plain colour and checks its outline:
// the desktop (or the compositor's shadow over it) beside the curved corners, never black or the
// key colour, and the game's own pictures inside.
//   outline-check SCREENSHOT DESKTOP_COLOUR     exit 0 passed, 1 failed, 3 no window found
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdlib>
#include <optional>
#include <vector>

#include "sprites/Assets.h"
#include "window/WindowShape.h"

namespace {

bool Near(QRgb a, QRgb b, int tolerance = 3) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The desktop's colour, or that colour darkened by a shadow: the same hue, not black.
bool ShowsDesktop(QRgb pixel, QRgb desktop) {
    const double share = double(qBlue(pixel)) / qBlue(desktop);
    return share > 0.25 && share < 1.02 && std::abs(qRed(pixel) - share * qRed(desktop)) < 8 &&
           std::abs(qGreen(pixel) - share * qGreen(desktop)) < 8;
}

struct Outline {
    std::vector<QPoint> inside;   // the window's own pixels
    std::vector<QPoint> outside;  // key-coloured: beside the curved corners and the title tab
};

Outline SplitByKey(const QImage& picture) {
    Outline outline;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool key = (picture.pixel(x, y) & RGB_MASK) == (rondelo::ShapeKey & RGB_MASK);
            (key ? outline.outside : outline.inside).push_back({x, y});
        }
    }
    return outline;
}

// Where the picture lies in the screenshot: the place where most of a spread of its own pixels
// match. The controls drawn over it (buttons, label texts) account for the misses at the right
// place; every other place misses far more.
std::optional<QPoint> Locate(const QImage& shot, const QImage& picture, const Outline& outline) {
    std::vector<QPoint> samples;
    const size_t step = outline.inside.size() / 400;
    for (size_t i = 0; i < outline.inside.size(); i += step) samples.push_back(outline.inside[i]);
    const int allowedMisses = int(samples.size()) / 4;
    std::optional<QPoint> best;
    int bestMisses = allowedMisses + 1;
    for (int top = 0; top + picture.height() <= shot.height(); ++top) {
        for (int left = 0; left + picture.width() <= shot.width(); ++left) {
            int misses = 0;
            for (const QPoint& p : samples) {
                if (!Near(shot.pixel(left + p.x(), top + p.y()), picture.pixel(p))) {
                    if (++misses >= bestMisses) break;
                }
            }
            if (misses < bestMisses) {
                bestMisses = misses;
                best = QPoint(left, top);
            }
        }
    }
    return best;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 3) {
        out << "usage: outline-check SCREENSHOT DESKTOP_COLOUR\n";
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QRgb desktop = QColor(QString::fromLatin1(argv[2])).rgb();
    const QImage picture = rondelo::LoadBitmapAsset(u"plansza");
    if (shot.isNull() || picture.isNull()) {
        out << "cannot read the screenshot " << argv[1] << '\n';
        return 2;
    }
    const Outline outline = SplitByKey(picture);
    const std::optional<QPoint> at = Locate(shot, picture, outline);
    if (!at) {
        out << "no game window in the screenshot\n";
        return 3;
    }
    int inside = 0;
    for (const QPoint& p : outline.inside) inside += Near(shot.pixel(*at + p), picture.pixel(p));
    int desktopShown = 0, black = 0, key = 0;
    for (const QPoint& p : outline.outside) {
        const QRgb pixel = shot.pixel(*at + p);
        desktopShown += ShowsDesktop(pixel, desktop);
        black += qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 40;
        key += Near(pixel, rondelo::ShapeKey, 40);
    }
    const double insideShare = double(inside) / outline.inside.size();
    out << "window at " << at->x() << "," << at->y() << ": " << int(insideShare * 100)
        << "% of its pixels are the game's own; beside the outline " << desktopShown << " of "
        << outline.outside.size() << " pixels show the desktop, " << black << " are black, " << key
        << " the key colour\n";
    const bool passed = insideShare >= 0.8 && desktopShown == int(outline.outside.size());
    return passed ? 0 : 1;
}
