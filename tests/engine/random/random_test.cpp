#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "engine/random/guid.h"

namespace engine {
namespace {

// Golden values: seeded generation must give these on every machine, or saved seeds stop
// reproducing their levels. Computed by an independent transcription of the documented algorithm.
TEST(Random, SeededOutputIsPinned) {
    Random r(12345);
    for (const int e : {912718664, 916452302, 496665630, 870066372, 1657819931})
        EXPECT_EQ(r.next(), e);
    for (const int e : {91, 34, 23, 89, 59, 19, 5, 15})
        EXPECT_EQ(r.next(100), e);

    Random zero(0);
    for (const int e : {1211244815, 588018735, 1202580709})
        EXPECT_EQ(zero.next(), e);

    Random ranged(2024);
    for (const int e : {-1, 3, -1, -5, 4, 4, -5, -4, 4, 3})
        EXPECT_EQ(ranged.next(-5, 5), e);

    Random reals(12345);
    EXPECT_EQ(reals.nextDouble(), 0.42501774748233223);
    EXPECT_EQ(reals.nextFloat(), 0.2312779426574707f);
}

TEST(Random, SameSeedSameSequenceAndCopiesFork) {
    Random a(99), b(99);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.next(1000), b.next(1000));
    Random c = a;  // a snapshot continues identically
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(a.nextUInt(), c.nextUInt());
    Random d(100);
    int same = 0;
    for (int i = 0; i < 100; ++i)
        same += a.next(1000) == d.next(1000);
    EXPECT_LT(same, 5);
}

TEST(Random, EmptyAndInvalidRangesGiveTheirStart) {
    Random r(1);
    EXPECT_EQ(r.next(0), 0);
    EXPECT_EQ(r.next(-5), 0);
    EXPECT_EQ(r.next(INT_MIN), 0);
    EXPECT_EQ(r.next(7, 7), 7);
    EXPECT_EQ(r.next(7, 3), 7);
    EXPECT_EQ(r.next(-2, -9), -2);
    // Rejected bounds draw nothing, so the sequence is where it was.
    Random fresh(1);
    EXPECT_EQ(r.nextUInt(), fresh.nextUInt());
}

TEST(Random, RangesStayInsideAndReachBothEnds) {
    Random r(5);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.next(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawMax |= v == 6;
        EXPECT_EQ(r.next(1), 0);
        EXPECT_GE(r.next(), 0);
        const int wide = r.next(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        const double d = r.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const float f = r.nextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(Random, SmallRangesAreEvenlyFilled) {
    Random r(2718);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i)
        ++counts[size_t(r.next(6))];
    for (const int c : counts)
        EXPECT_NEAR(c, draws / 6, 400);  // about 4.4 standard deviations
}

TEST(Random, LargeRangesHaveNoModuloBias) {
    // With a span of 3 * 2^30, reducing by modulo would put half of all draws in the first third.
    Random r(31415);
    const int lowThirdEnd = INT_MIN + (1 << 30);
    int low = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i)
        low += r.next(INT_MIN, 1 << 30) < lowThirdEnd;
    EXPECT_NEAR(double(low) / draws, 1.0 / 3.0, 0.015);
}

TEST(Random, DefaultSeedComesFromTheGuidSource) {
    Guid::seedSource(77);
    Random a;
    Guid::seedSource(77);
    Random b;
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(a.nextUInt(), b.nextUInt());
    Random c;  // the source moved on
    int same = 0;
    for (int i = 0; i < 20; ++i)
        same += a.nextUInt() == c.nextUInt();
    EXPECT_LT(same, 2);
}

}  // namespace
}  // namespace engine
