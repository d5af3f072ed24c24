// Seedable random number generators for gameplay (level generation, shuffles, AI choices).
//
// Algorithm, fixed so a seed gives the same numbers on every machine and build: the 64-bit seed is
// run through SplitMix64, whose first two outputs are the initial state and the stream of a PCG32
// generator (see pcg32.h). Integers in a range use Lemire's unbiased reduction; floats take the top
// 24 bits of one draw, doubles the top 53 bits of two. No standard-library distributions are used
// (their output differs between library implementations).
#pragma once

#include <cstdint>

#include "engine/random/pcg32.h"

namespace engine {

class Random {
  public:
    // Seeded from Guid::newGuid().hash(), so Guid::seedSource makes it reproducible in tests.
    Random();
    explicit Random(uint64_t seed);

    // Uniform in [0, INT_MAX).
    int next();
    // Uniform in [0, maxExclusive). 0 for maxExclusive <= 0, without drawing: a negative bound is a
    // caller error answered with the empty range's start rather than an exception.
    int next(int maxExclusive) {
        if (maxExclusive <= 0) return 0;
        return static_cast<int>(pcg_.bounded(uint32_t(maxExclusive)));
    }
    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive. The full
    // int span (INT_MIN, INT_MAX) is fine.
    int next(int minInclusive, int maxExclusive);
    // Uniform in [0, 1), 53 random bits (two draws).
    double nextDouble();
    // Uniform in [0, 1), 24 random bits (one draw).
    float nextFloat() { return float(pcg_.nextU32() >> 8) * 0x1.0p-24f; }
    // The raw 32-bit output.
    uint32_t nextUInt() { return pcg_.nextU32(); }

  private:
    static Pcg32 seeded(uint64_t seed);
    Pcg32 pcg_;
};

}  // namespace engine
