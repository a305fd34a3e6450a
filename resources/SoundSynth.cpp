// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundSynth.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace rondelo {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One channel's waveform as a function of time in seconds.
using Voice = std::function<double(double)>;

double Decay(double t, double start, double tau) {
    return t < start ? 0.0 : std::exp(-(t - start) / tau);
}

// Raised-cosine ramps at both ends, so the wave starts and ends at rest without a click.
double Fade(double t, double length, double in, double out) {
    const auto ramp = [](double x) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
    };
    return ramp(t / in) * ramp((length - t) / out);
}

// Renders the voices, scales the loudest sample to `peak` of full scale and packs a 16-bit PCM
// wave file, channels interleaved.
QByteArray Render(int rate, double seconds, const std::vector<Voice>& voices, double peak,
                  double fadeIn, double fadeOut) {
    const int channels = static_cast<int>(voices.size());
    const int frames = static_cast<int>(std::lround(seconds * rate));
    const double length = (frames - 1) / static_cast<double>(rate);
    std::vector<double> samples(static_cast<size_t>(frames) * channels);
    double loudest = 1e-9;
    for (int frame = 0; frame < frames; ++frame) {
        const double t = frame / static_cast<double>(rate);
        for (int channel = 0; channel < channels; ++channel) {
            const double value = voices[channel](t) * Fade(t, length, fadeIn, fadeOut);
            samples[static_cast<size_t>(frame) * channels + channel] = value;
            loudest = std::max(loudest, std::abs(value));
        }
    }

    const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate)
        << quint32(rate * channels * 2) << quint16(channels * 2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (double value : samples) {
        out << qint16(std::lround(value / loudest * peak * 32767.0));
    }
    return wave;
}

// A sine tone struck at `start` and fading away.
double Ping(double t, double start, double frequency, double tau) {
    return t < start ? 0.0 : Decay(t, start, tau) * std::sin(kTwoPi * frequency * (t - start));
}

// A bell-like note: the fundamental with two quieter, faster-fading overtones.
double Bell(double t, double start, double frequency, double tau) {
    return Ping(t, start, frequency, tau) + 0.30 * Ping(t, start, 2.76 * frequency, tau * 0.5) +
           0.12 * Ping(t, start, 5.40 * frequency, tau * 0.3);
}

// A soft-edged buzz: a band-limited sawtooth under a gentle attack and release.
double Buzz(double t, double start, double end, double frequency) {
    if (t < start || t > end) return 0.0;
    const double s = t - start;
    const double envelope = std::min({1.0, s / 0.006, (end - t) / 0.025});
    double wave = 0.0;
    for (int harmonic = 1; harmonic <= 9; ++harmonic) {
        wave += std::sin(kTwoPi * frequency * harmonic * s) / harmonic;
    }
    return envelope * wave;
}

// A soft two-note chime, stereo 22050 Hz, 0.36 s.
QByteArray EnterSound() {
    const auto chime = [](double lead, double follow) {
        return [=](double t) {
            return lead * Bell(t, 0.0, 1046.5, 0.11) + follow * Bell(t, 0.07, 1568.0, 0.10);
        };
    };
    return Render(22050, 0.36, {chime(1.0, 0.7), chime(0.7, 1.0)}, 0.40, 0.002, 0.03);
}

// A soft click, mono 22050 Hz, 0.03 s.
QByteArray KlikSound() {
    const auto click = [](double t) {
        return Ping(t, 0.0, 1900.0, 0.004) + 0.6 * Ping(t, 0.0, 950.0, 0.007);
    };
    return Render(22050, 0.03, {click}, 0.45, 0.0008, 0.008);
}

// A low two-step buzz, stereo 11025 Hz, 0.25 s.
QByteArray NowaySound() {
    const auto nope = [](double t) {
        return Buzz(t, 0.0, 0.11, 196.0) + Buzz(t, 0.13, 0.25, 147.0);
    };
    return Render(11025, 0.25, {nope, nope}, 0.45, 0.003, 0.01);
}

// A rising blip, mono 22050 Hz, 0.08 s.
QByteArray PokazSound() {
    const auto blip = [](double t) {
        // The phase of a tone gliding exponentially from 700 Hz to 1600 Hz over 80 ms.
        constexpr double kStart = 700.0, kEnd = 1600.0, kLength = 0.08;
        const double k = std::log(kEnd / kStart) / kLength;
        const double phase = kTwoPi * kStart * (std::exp(k * t) - 1.0) / k;
        return std::sin(phase) + 0.25 * std::sin(2.0 * phase);
    };
    return Render(22050, 0.08, {blip}, 0.40, 0.004, 0.02);
}

// A descending sparkle, mono 11025 Hz, 0.18 s.
QByteArray UsunSound() {
    const auto sparkle = [](double t) {
        static const double kPitches[] = {3200, 2700, 2250, 1900, 1600, 1350};
        double sum = 0.0;
        // Pure tones: overtones would fold back below half the low sample rate.
        for (int k = 0; k < 6; ++k) sum += Ping(t, 0.024 * k, kPitches[k], 0.03) * (1.0 - 0.08 * k);
        return sum;
    };
    return Render(11025, 0.18, {sparkle}, 0.40, 0.002, 0.02);
}

}  // namespace

QByteArray MakeSound(Sound sound) {
    switch (sound) {
        case Sound::Enter:
            return EnterSound();
        case Sound::Klik:
            return KlikSound();
        case Sound::Noway:
            return NowaySound();
        case Sound::Pokaz:
            return PokazSound();
        case Sound::Usun:
            return UsunSound();
    }
    return {};
}

}  // namespace rondelo
