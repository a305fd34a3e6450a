// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, for normal vision and each simulated dichromacy, the CIEDE2000 distances between the
// inner discs of the nine resting balls, and the closest pair of each colour set.

#include <QGuiApplication>
#include <QTextStream>

#include "Assets.h"
#include "BallDistinctness.h"

namespace {

using namespace rondelo;

// Indexed by ball colour minus one, the order in which main loads the pictures, so entry i labels
// row and column i of the table, and the 1-based colours ClosestPair returns are named by
// subtracting one.
const char* const kNames[kBallColours] = {"brown",   "red",  "blue",   "yellow",    "green",
                                          "magenta", "cyan", "orange", "dark green"};

void PrintTable(QTextStream& out, const DistanceTable& distances) {
    // A blank twelve-character corner so the column headings line up over the eight-character
    // value columns below.
    out << qSetFieldWidth(12) << "" << qSetFieldWidth(0);
    // Each name is cut to seven characters so it keeps at least one space inside its
    // eight-character column, e.g. "dark green" prints as "dark gr".
    for (const char* name : kNames) out << qSetFieldWidth(8) << Qt::right << QString(name).left(7);
    out << qSetFieldWidth(0) << Qt::left << "\n";
    for (int i = 0; i < kBallColours; ++i) {
        out << qSetFieldWidth(12) << Qt::left << kNames[i] << Qt::right;
        for (int j = 0; j < kBallColours; ++j) {
            // The diagonal prints "-" instead of a distance; other cells show one decimal.
            out << qSetFieldWidth(8)
                << (i == j ? QString("-") : QString::number(distances[i][j], 'f', 1));
        }
        // The width goes back to 0 before the newline so the newline is not padded.
        out << qSetFieldWidth(0) << Qt::left << "\n";
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Defaults to the offscreen platform so the bench runs without a display, but a platform the
    // caller set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::array<QImage, kBallColours> balls;
    for (int colour = 1; colour <= kBallColours; ++colour) {
        // The 3 is appended after arg() rather than written as "B%13", which Qt would read as
        // placeholder 13; colour 7 gives "B73".
        balls[colour - 1] = LoadBitmapAsset(QString("B%1").arg(colour) + "3");
    }
    QTextStream out(stdout);
    out << "ball colour distances (CIEDE2000 of the mean CIELAB of each resting ball's inner "
           "disc)\n";
    for (Vision vision : kVisions) {
        const DistanceTable distances = BallDistances(balls, vision);
        out << "\n" << VisionName(vision).data() << "\n";
        PrintTable(out, distances);
        for (int count : {5, 7, 9}) {
            const ColourPair closest = ClosestPair(distances, count);
            out << "  closest of " << count << " colours: " << kNames[closest.first - 1] << " / "
                << kNames[closest.second - 1] << " " << QString::number(closest.distance, 'f', 1)
                << "\n";
        }
    }
    return 0;
}
