// SPDX-License-Identifier: GPL-3.0-or-later
// Every asset the game asks for is built in, with its size and pixel format.

#include <gtest/gtest.h>

#include <QFile>
#include <QResource>
#include <QString>
#include <algorithm>
#include <vector>

#include "Assets.h"
#include "MemoryShortage.h"
#include "ResourcePaths.h"

namespace rondelo {
namespace {

struct Expected {
    QString name;
    QSize size;
    bool alpha;
};

std::vector<Expected> AllBitmaps() {
    std::vector<Expected> all{
        {"PLANSZA", {654, 575}, false}, {"SIATKA", {405, 405}, false},
        {"OKIENKO", {300, 400}, false}, {"OKIENKO2", {300, 219}, false},
        {"NOK", {45, 45}, false},       {"EH", {41, 41}, false},
        {"EV", {41, 41}, false},        {"CHECK0", {30, 30}, false},
        {"CHECK1", {30, 30}, false},    {"HINT", {20, 20}, false},
        {"KURSOR", {32, 32}, true},     {"MAINICON", {32, 32}, true},
        {"MAINICON64", {64, 64}, true}, {"MAINICON128", {128, 128}, true},
    };
    for (const char* cell : {"PUSTY", "PUSTYLG", "PUSTYPG", "PUSTYLD", "PUSTYPD"}) {
        all.push_back({cell, {45, 45}, false});
    }
    for (int colour = 1; colour <= 9; ++colour) {
        for (int frame = 1; frame <= 5; ++frame) {
            all.push_back({QString("B%1%2").arg(colour).arg(frame), {41, 41}, false});
        }
        all.push_back({QString("B%1").arg(colour) + "2H", {41, 41}, false});
        all.push_back({QString("B%1").arg(colour) + "2V", {41, 41}, false});
    }
    for (int number = 1; number <= 11; ++number) {
        for (const char* state : {"L", "E", "D"}) {
            all.push_back({state + QString::number(number), {48, 48}, false});
        }
    }
    for (const char* button : {"OKL", "OKE", "OKD", "ANL", "ANE", "AND", "DEL", "DEE", "DED"}) {
        all.push_back({button, {48, 48}, false});
    }
    for (const char* arrow :
         {"DD", "DU", "DG", "UD", "UU", "UG", "LD", "LU", "LG", "RD", "RU", "RG"}) {
        all.push_back({arrow, {25, 25}, false});
    }
    return all;
}

// The icon's larger sizes are drawn once, at their own size.
bool HasDoubleSize(const QString& name) {
    return !name.startsWith("MAINICON") || name == "MAINICON";
}

TEST(AssetCatalog, EveryBitmapHasItsSizeAndFormat) {
    for (int scale : {1, DoubleScale}) {
        for (const Expected& expected : AllBitmaps()) {
            SCOPED_TRACE(testing::Message() << expected.name.toStdString() << " scale " << scale);
            const QImage image = LoadBitmapAsset(expected.name, scale);
            if (scale != 1 && !HasDoubleSize(expected.name)) {
                EXPECT_TRUE(image.isNull());
                continue;
            }
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), expected.size * scale);
            EXPECT_EQ(image.format(),
                      expected.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        }
    }
}

bool Banded(const QString& name) {
    return name == "PLANSZA" || name.startsWith("OKIENKO");
}

// Copied as they are loaded, so stored compressed at every scale.
bool Icon(const QString& name) {
    return name == "HINT" || name == "KURSOR" || name.startsWith("MAINICON");
}

// The 1x pictures of the toolbar and the board are shown straight from the program's data; the
// icons and the 2x set are stored compressed, to keep the program small, and unpacked when asked
// for. Each stored file must still be an ordinary BMP that any reader decodes to the same pixels.
TEST(AssetCatalog, PicturesShownInPlaceAreOrdinaryBmpFiles) {
    for (int scale : {1, DoubleScale}) {
        const QString folder =
            scale == 1 ? QStringLiteral(":/assets/") : QStringLiteral(":/assets2x/");
        for (const Expected& expected : AllBitmaps()) {
            if ((scale != 1 && !HasDoubleSize(expected.name)) || Banded(expected.name)) continue;
            SCOPED_TRACE(testing::Message() << expected.name.toStdString() << " scale " << scale);
            const QImage inPlace = LoadBitmapAsset(expected.name, scale);
            const QImage decoded(folder + expected.name + QStringLiteral(".bmp"), "BMP");
            ASSERT_FALSE(decoded.isNull());
            EXPECT_EQ(decoded.convertToFormat(inPlace.format()), inPlace);
            const QResource stored(folder + expected.name + QStringLiteral(".bmp"));
            if (scale == 1 && !Icon(expected.name)) {
                ASSERT_EQ(stored.compressionAlgorithm(), QResource::NoCompression);
                const uchar* data = stored.data();
                EXPECT_TRUE(inPlace.constBits() > data &&
                            inPlace.constBits() < data + stored.size());
            } else {
                EXPECT_NE(stored.compressionAlgorithm(), QResource::NoCompression);
            }
        }
    }
}

// The window's background and the panels' frames are stored as compressed bands of BandRows rows
// from the top, each an ordinary BMP, which together make the whole picture.
TEST(AssetCatalog, LargePicturesAreStoredInCompressedBands) {
    for (int scale : {1, DoubleScale}) {
        for (const Expected& expected : AllBitmaps()) {
            if (!Banded(expected.name)) continue;
            SCOPED_TRACE(testing::Message() << expected.name.toStdString() << " scale " << scale);
            const QImage whole = LoadBitmapAsset(expected.name, scale);
            const int bands = (expected.size.height() + BandRows - 1) / BandRows;
            EXPECT_TRUE(QResource(BandPath(expected.name, scale, bands - 1)).isValid());
            EXPECT_FALSE(QResource(BandPath(expected.name, scale, bands)).isValid());
            for (int band = 0; band < bands; ++band) {
                const QString path = BandPath(expected.name, scale, band);
                EXPECT_NE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
                const QImage decoded(path, "BMP");
                const int top = band * BandRows * scale;
                EXPECT_EQ(decoded.convertToFormat(whole.format()),
                          whole.copy(0, top, whole.width(),
                                     std::min(BandRows * scale, whole.height() - top)))
                    << band;
            }
        }
    }
}

// Between 1x and 2x the 2x picture is downscaled once, to the screen's own pixels.
TEST(AssetCatalog, ScreenPicturesCarryTheirRatio) {
    const struct {
        qreal ratio;
        QSize pixels;
    } kCases[] = {
        {1, {41, 41}}, {1.25, {51, 51}}, {1.5, {62, 62}}, {1.75, {72, 72}}, {2, {82, 82}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.ratio);
        const QImage ball = LoadScreenPicture(u"B33", c.ratio);
        EXPECT_EQ(ball.size(), c.pixels);
        EXPECT_EQ(ball.devicePixelRatio(), c.ratio);
        EXPECT_EQ(ball.format(), QImage::Format_RGB32);
    }
    EXPECT_EQ(LoadScreenPicture(u"B33", 2), LoadBitmapAsset(u"B33", DoubleScale));
    // A keyed outline keeps exact key and no key-tinted edge: every pixel is either the key or
    // as far from it as the outline's own colours.
    const QImage frame = LoadScreenPicture(u"OKIENKO", 1.5);
    EXPECT_EQ(frame.pixel(0, 0), qRgb(255, 0, 255));
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            const bool pinkish = qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 150;
            ASSERT_TRUE(pixel == qRgb(255, 0, 255) || !pinkish) << x << "," << y;
        }
    }
}

TEST(AssetCatalog, NamesAreMatchedWithoutRegardToCase) {
    for (const char* name : {"b32h", "B32h", "d10", "plansza", "Pustylg", "eh", "kursor"}) {
        SCOPED_TRACE(name);
        const QImage lower = LoadBitmapAsset(QString(name));
        ASSERT_FALSE(lower.isNull());
        EXPECT_EQ(lower, LoadBitmapAsset(QString(name).toUpper()));
    }
}

// The generator made a wave for every sound of the game's table, under the table's name.
TEST(AssetCatalog, EverySoundHasItsWave) {
    EXPECT_EQ(SoundAsset(Sound::Klik), QUrl("qrc:/assets/KLIK.wav"));
    EXPECT_EQ(SoundAsset(Sound::Usun), QUrl("qrc:/assets/USUN.wav"));
    for (const Sound sound : AllSounds) {
        SCOPED_TRACE(SoundName(sound).data());
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + SoundAsset(sound).path()));
    }
}

TEST(AssetCatalog, UnknownOrMalformedNamesFindNothing) {
    // Padded numbers, absent assets and anything that looks like a path are all refused.
    for (const char* name : {"", "B012", "D12", "B02H", "../PLANSZA", "assets/KLIK", "PLANSZA.bmp",
                             "KLIK", "B1 1", "ÄB11"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(LoadBitmapAsset(QString::fromUtf8(name)).isNull());
    }
}

// A picture that is there but gives no image (the memory to unpack it was refused, or here a
// test's picture that is no picture) is a shortage to report, never an empty picture to show.
TEST(AssetCatalog, APictureThatDoesNotUnpackIsAShortage) {
    ASSERT_TRUE(QResource(":/assets/BROKEN.bmp").isValid());
    EXPECT_THROW(LoadBitmapAsset(u"broken"), MemoryShortage);
    EXPECT_THROW(LoadScreenPicture(u"broken", 1), MemoryShortage);
}

TEST(AssetCatalog, PointerHotSpotIsTheArrowTip) {
    for (int scale : {1, DoubleScale}) {
        SCOPED_TRACE(scale);
        const QCursor cursor = LoadCursorAsset(scale);
        EXPECT_EQ(cursor.hotSpot(), QPoint(4, 2));  // in pixels of the layout
        const QImage arrow = LoadBitmapAsset(u"KURSOR", scale);
        const QPoint tip = QPoint(4, 2) * scale;
        EXPECT_GT(qAlpha(arrow.pixel(tip)), 128);
        // Nothing of the arrow lies above or left of its tip.
        for (int y = 0; y < arrow.height(); ++y) {
            for (int x = 0; x < arrow.width(); ++x) {
                if (x < tip.x() || y < tip.y()) {
                    ASSERT_EQ(qAlpha(arrow.pixel(x, y)), 0) << x << "," << y;
                }
            }
        }
    }
}

TEST(AssetCatalog, MainIconHasTheSizesOfItsScreen) {
    const struct {
        qreal ratio;
        QList<QSize> sizes;
    } cases[] = {{1, {{32, 32}, {64, 64}}}, {2, {{32, 32}, {64, 64}, {128, 128}}}};
    for (const auto& c : cases) {
        QList<QSize> sizes = LoadMainIcon(c.ratio).availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        EXPECT_EQ(sizes, c.sizes) << c.ratio;
    }
}

}  // namespace
}  // namespace rondelo
