// Every asset the game asks for is built in, with its size and pixel format.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "Assets.h"

namespace rondelo {
namespace {

struct Expected {
    QString name;
    QSize size;
    bool alpha;
};

std::vector<Expected> AllBitmaps() {
    std::vector<Expected> all{
        {"PLANSZA", {654, 575}, false},    {"SIATKA", {405, 405}, false},
        {"OKIENKO", {300, 400}, false},    {"OKIENKO2", {300, 219}, false},
        {"NOK", {45, 45}, false},          {"EH", {41, 41}, false},
        {"EV", {41, 41}, false},           {"CHECK0", {30, 30}, false},
        {"CHECK1", {30, 30}, false},       {"HINT", {20, 20}, false},
        {"KURSOR", {32, 32}, true},        {"MAINICON", {32, 32}, true},
        {"MAINICON64", {64, 64}, true},    {"MAINICON128", {128, 128}, true},
        {"MAINICON256", {256, 256}, true},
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
    for (const char* button : {"OKL", "OKE", "OKD", "ANL", "ANE", "AND"}) {
        all.push_back({button, {48, 48}, false});
    }
    for (const char* arrow :
         {"DD", "DU", "DG", "UD", "UU", "UG", "LD", "LU", "LG", "RD", "RU", "RG"}) {
        all.push_back({arrow, {25, 25}, false});
    }
    return all;
}

TEST(AssetCatalog, EveryBitmapHasItsSizeAndFormat) {
    for (const Expected& expected : AllBitmaps()) {
        SCOPED_TRACE(expected.name.toStdString());
        const QImage image = LoadBitmapAsset(expected.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), expected.size);
        EXPECT_EQ(image.hasAlphaChannel(), expected.alpha);
        if (!expected.alpha) {
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
        }
    }
}

// The opaque pictures are shown straight from the program's data; each stored file must still be
// an ordinary BMP that any reader decodes to the same pixels.
TEST(AssetCatalog, PicturesShownInPlaceAreOrdinaryBmpFiles) {
    for (const Expected& expected : AllBitmaps()) {
        if (expected.alpha) continue;
        SCOPED_TRACE(expected.name.toStdString());
        const QImage inPlace = LoadBitmapAsset(expected.name);
        QImage decoded(QStringLiteral(":/assets/") + expected.name + QStringLiteral(".bmp"), "BMP");
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), inPlace);
    }
}

TEST(AssetCatalog, NamesAreMatchedWithoutRegardToCase) {
    for (const char* name : {"b32h", "B32h", "d10", "plansza", "Pustylg", "eh", "kursor"}) {
        SCOPED_TRACE(name);
        const QImage lower = LoadBitmapAsset(QString(name));
        ASSERT_FALSE(lower.isNull());
        EXPECT_EQ(lower, LoadBitmapAsset(QString(name).toUpper()));
    }
    EXPECT_EQ(SoundAsset(u"klik"), QUrl("qrc:/assets/KLIK.wav"));
    EXPECT_EQ(SoundAsset(u"Usun"), QUrl("qrc:/assets/USUN.wav"));
}

TEST(AssetCatalog, UnknownOrMalformedNamesFindNothing) {
    // Padded numbers, absent assets and anything that looks like a path are all refused.
    for (const char* name : {"", "B012", "D12", "B02H", "../PLANSZA", "assets/KLIK", "PLANSZA.bmp",
                             "KLIK", "B1 1", "ÄB11"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(LoadBitmapAsset(QString::fromUtf8(name)).isNull());
    }
    for (const char* name : {"", "B11", "klik.wav", "../KLIK", "nope"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SoundAsset(QString(name)).isEmpty());
    }
}

TEST(AssetCatalog, PointerHotSpotIsTheArrowTip) {
    const QCursor cursor = LoadCursorAsset();
    EXPECT_EQ(cursor.hotSpot(), QPoint(4, 2));
    const QImage arrow = LoadBitmapAsset(u"KURSOR");
    EXPECT_GT(qAlpha(arrow.pixel(4, 2)), 128);
    // Nothing of the arrow lies above or left of its tip.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (x < 4 || y < 2) {
                ASSERT_EQ(qAlpha(arrow.pixel(x, y)), 0) << x << "," << y;
            }
        }
    }
}

TEST(AssetCatalog, MainIconOffersEverySize) {
    const QIcon icon = LoadMainIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {32, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

}  // namespace
}  // namespace rondelo
