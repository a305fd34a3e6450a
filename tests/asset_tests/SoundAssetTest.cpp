// SPDX-License-Identifier: GPL-3.0-or-later
// The wave sounds: their format, their length, and that they start and end quietly.

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "Assets.h"

namespace rondelo {
namespace {

// Holds the expected channel count, sample rate and length in seconds of one sound.
struct Format {
    Sound sound;
    int channels;
    int rate;
    double seconds;
};

// These read little-endian fields at a byte offset without a bounds check, which is why the test
// asserts at least 44 bytes first.
quint32 U32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

TEST(SoundAssets, HeadersAndLengthsMatchTheirFormats) {
    const Format kFormats[] = {
        {Sound::Enter, 2, 22050, 0.36}, {Sound::Klik, 1, 22050, 0.03},
        {Sound::Noway, 2, 11025, 0.25}, {Sound::Pokaz, 1, 22050, 0.08},
        {Sound::Usun, 1, 11025, 0.18},
    };
    for (const Format& format : kFormats) {
        SCOPED_TRACE(SoundName(format.sound).data());
        const QUrl url = SoundAsset(format.sound);
        QFile file(":" + url.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wave = file.readAll();
        ASSERT_GE(wave.size(), 44);
        EXPECT_EQ(wave.left(4), "RIFF");
        // The RIFF size counts every byte after the first eight.
        EXPECT_EQ(U32(wave, 4), static_cast<quint32>(wave.size() - 8));
        EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
        // A 16-byte fmt chunk has no extension, so the data chunk header sits at byte 36.
        EXPECT_EQ(U32(wave, 16), 16u);
        EXPECT_EQ(U16(wave, 20), 1);  // PCM
        EXPECT_EQ(U16(wave, 22), format.channels);
        EXPECT_EQ(U32(wave, 24), static_cast<quint32>(format.rate));
        // The byte rate is rate × channels × 2 bytes per 16-bit sample; Enter gives 22050 × 2 × 2
        // = 88200.
        EXPECT_EQ(U32(wave, 28), static_cast<quint32>(format.rate * format.channels * 2));
        EXPECT_EQ(U16(wave, 32), format.channels * 2);
        EXPECT_EQ(U16(wave, 34), 16);
        EXPECT_EQ(wave.mid(36, 4), "data");
        const quint32 dataBytes = U32(wave, 40);
        // The data chunk must run to the end of the file, so no chunk may follow it.
        ASSERT_EQ(dataBytes, static_cast<quint32>(wave.size() - 44));
        // Enter's 31752 data bytes / 4 / 22050 give 0.36 seconds.
        const double seconds = dataBytes / (2.0 * format.channels) / format.rate;
        EXPECT_NEAR(seconds, format.seconds, 0.005);

        // Quiet at both ends (no click), never at full scale (no clipping), yet clearly audible.
        const int samples = static_cast<int>(dataBytes / 2);
        const auto sample = [&](int i) {
            return qFromLittleEndian<qint16>(wave.constData() + 44 + 2 * i);
        };
        int peak = 0;
        // The peak is taken over all channels together, since the samples are interleaved.
        for (int i = 0; i < samples; ++i) peak = std::max(peak, std::abs(int(sample(i))));
        EXPECT_LT(peak, 32000);
        EXPECT_GT(peak, 6000);
        for (int channel = 0; channel < format.channels; ++channel) {
            // Samples are interleaved, so indices 0..channels-1 form the first frame and the last
            // channels indices form the final frame.
            EXPECT_LT(std::abs(sample(channel)), 330);
            EXPECT_LT(std::abs(sample(samples - format.channels + channel)), 330);
        }
    }
}

}  // namespace
}  // namespace rondelo
