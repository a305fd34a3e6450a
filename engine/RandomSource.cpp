// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <chrono>
#include <random>

namespace rondelo {

namespace {

// Both generators below share this 64-bit Mersenne Twister and its draws; they differ only in what
// Reseed does.
class MersenneRandom : public RandomSource {
public:
    explicit MersenneRandom(uint64_t seed) : generator_(seed) {}

    int Uniform(int lo, int hi) override {
        // An empty or reversed range returns lo without drawing, so the generator state does not
        // move; Uniform(3, 1) gives 3.
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(generator_);
    }

protected:
    std::mt19937_64 generator_;
};

class SeededRandom final : public MersenneRandom {
public:
    using MersenneRandom::MersenneRandom;
    void Reseed() override {}
};

class ClockRandom final : public MersenneRandom {
public:
    // The generator is seeded once from std::random_device and then at once reseeded from the
    // clocks, so even the first draws mix in the time.
    ClockRandom() : MersenneRandom(std::random_device{}()) { Reseed(); }

    void Reseed() override {
        const auto steady =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        const auto wall =
            static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        // A draw of the old state goes into the seed, so two reseeds within one clock tick
        // still give different sequences.
        const uint64_t previous = generator_();
        // std::seed_seq uses only the low 32 bits of each value it is given, so every 64-bit
        // source is split into two halves to keep all its bits.
        std::seed_seq seed{Low(steady), High(steady),  Low(wall),
                           High(wall),  Low(previous), High(previous)};
        generator_.seed(seed);
    }

private:
    static uint32_t Low(uint64_t v) { return static_cast<uint32_t>(v); }
    static uint32_t High(uint64_t v) { return static_cast<uint32_t>(v >> 32); }
};

}  // namespace

std::unique_ptr<RandomSource> MakeClockRandom() {
    return std::make_unique<ClockRandom>();
}

std::unique_ptr<RandomSource> MakeSeededRandom(uint64_t seed) {
    return std::make_unique<SeededRandom>(seed);
}

}  // namespace rondelo
