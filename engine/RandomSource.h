// SPDX-License-Identifier: GPL-3.0-or-later
// Where the engine's random draws come from: the clock in the game, a fixed seed in tests.
#pragma once

#include <cstdint>
#include <memory>

namespace rondelo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The game reseeds from the clock at the points where a fresh draw is wanted.
    virtual void Reseed() = 0;
    // A uniform integer in [lo, hi], without modulo bias.
    virtual int Uniform(int lo, int hi) = 0;
};

std::unique_ptr<RandomSource> MakeClockRandom();
// Reproducible: Reseed() keeps the sequence going instead of reading the clock.
std::unique_ptr<RandomSource> MakeSeededRandom(uint64_t seed);

}  // namespace rondelo
