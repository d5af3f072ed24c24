/*
 * Pins the generator's first outputs from state 0 and checks that adjacent seeds do not give
 * similar numbers.
 */
#include "engine/random/splitmix64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SplitMix64, MatchesTheReferenceOutputFromStateZero) {
    SplitMix64 s{0};
    EXPECT_EQ(s.next(), 0xe220a8397b1dcdafull);
    EXPECT_EQ(s.next(), 0x6e789e6aa1b965f4ull);
    EXPECT_EQ(s.next(), 0x06c45d188009454full);
}

TEST(SplitMix64, NeighbouringSeedsGiveUnrelatedOutputs) {
    SplitMix64 a{1}, b{2};
    const uint64_t x = a.next(), y = b.next();
    // Unrelated 64-bit words differ in about 32 bits, so 16 leaves a wide margin.
    EXPECT_GT(__builtin_popcountll(x ^ y), 16);
}

}  // namespace
}  // namespace engine
