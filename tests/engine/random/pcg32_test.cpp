#include "engine/random/pcg32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(Pcg32, MatchesTheReferenceOutputForSeed42Stream54) {
    Pcg32 pcg(42u, 54u);
    const uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (const uint32_t e : expected)
        EXPECT_EQ(pcg.nextU32(), e);
}

TEST(Pcg32, StreamsDiffer) {
    Pcg32 a(42u, 54u), b(42u, 55u);
    int same = 0;
    for (int i = 0; i < 100; ++i)
        same += a.nextU32() == b.nextU32();
    EXPECT_LT(same, 3);
}

// A scripted source that records how many values were drawn.
struct Script {
    std::vector<uint32_t> values;
    size_t drawn = 0;
    uint32_t operator()() { return values.at(drawn++); }
};

TEST(BoundedUniform, RejectsTheLowProductsThatWouldBias) {
    // bound 6: 2^32 mod 6 = 4, so products whose low word is below 4 are redrawn.
    Script script{{0u, 715827883u, 0x80000001u}};  // low words 0, 2, then 6
    EXPECT_EQ(boundedUniform(6u, std::ref(script)), 3u);
    EXPECT_EQ(script.drawn, 3u);

    // bound 3 * 2^30: 2^32 mod bound = 2^30; draw 0 is rejected, draw 5 maps to 3.
    Script large{{0u, 5u}};
    EXPECT_EQ(boundedUniform(3u << 30, std::ref(large)), 3u);
    EXPECT_EQ(large.drawn, 2u);
}

TEST(BoundedUniform, AcceptsWithOneDrawWhenTheLowWordIsAboveTheThreshold) {
    Script script{{0xffffffffu}};
    EXPECT_EQ(boundedUniform(6u, std::ref(script)), 5u);
    EXPECT_EQ(script.drawn, 1u);
}

TEST(BoundedUniform, ZeroBoundDrawsNothing) {
    Script script{{}};
    EXPECT_EQ(boundedUniform(0u, std::ref(script)), 0u);
    EXPECT_EQ(script.drawn, 0u);
}

TEST(BoundedUniform, StaysBelowExtremeBounds) {
    Pcg32 pcg(7u, 1u);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(pcg.bounded(1u), 0u);
        EXPECT_LT(pcg.bounded(0xffffffffu), 0xffffffffu);
    }
}

}  // namespace
}  // namespace engine
