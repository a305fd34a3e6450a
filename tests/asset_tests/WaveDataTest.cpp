// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a wave file's format and samples: every built-in sound, and damaged files refused.
#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "Assets.h"
#include "sound/WaveData.h"

namespace rondelo {
namespace {

std::string BuiltIn(Sound sound) {
    QFile file(":" + SoundAsset(sound).path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

TEST(WaveData, ReadsEveryBuiltInSound) {
    for (const Sound sound : AllSounds) {
        SCOPED_TRACE(SoundName(sound).data());
        const std::string file = BuiltIn(sound);
        const auto wave = ReadWave(file);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->bitsPerSample, 16);
        EXPECT_EQ(wave->samples.size(), file.size() - 44);  // the plain 44-byte header
        EXPECT_EQ(wave->samples.data(), file.data() + 44);
    }
    const auto klik = ReadWave(BuiltIn(Sound::Klik));
    ASSERT_TRUE(klik.has_value());
    EXPECT_EQ(klik->channels, 1);
    EXPECT_EQ(klik->rate, 22050u);
}

TEST(WaveData, RefusesDamagedAndUnknownFiles) {
    const std::string good = BuiltIn(Sound::Klik);
    ASSERT_GT(good.size(), 44u);
    std::string compressed = good;
    compressed[20] = 3;  // format tag: floating point, not plain PCM
    std::string wideSamples = good;
    wideSamples[34] = 24;
    std::string overlong = good;
    overlong[40] = '\xff';  // the data chunk claims more than the file holds
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"header only", good.substr(0, 36)},
        {"truncated samples", good.substr(0, 60)},
        {"not PCM", compressed},
        {"24-bit samples", wideSamples},
        {"overlong chunk", overlong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadWave(c.file).has_value());
    }
}

}  // namespace
}  // namespace rondelo
