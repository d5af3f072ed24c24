/*
 * Checks random helpers that draw from a generator passed in, from a shared generator or from the
 * engine's random state. Fixed seeds make the runs repeatable, so the statistical bounds cannot
 * fail by chance from one run to the next.
 */
#include "game/util/RandomUtils.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random/rand.h"

namespace {

TEST(RandomUtilsTest, GeneratorDrawsRepeatForAlikeSeeds) {
    engine::Random a(21), b(21);
    for (int k = 0; k < 30; ++k) {
        // The three kinds of draw share one generator per side, so a helper that drew from
        // elsewhere would make the two sides drift apart.
        EXPECT_EQ(RandomUtils::getRange(-3, 9, &a), RandomUtils::getRange(-3, 9, &b));
        EXPECT_EQ(RandomUtils::coinToss(&a), RandomUtils::coinToss(&b));
        EXPECT_EQ(RandomUtils::diceToss(6, &a), RandomUtils::diceToss(6, &b));
    }
}

TEST(RandomUtilsTest, IntegerRangesExcludeTheirEnd) {
    RandomUtils::rand() = engine::Random(4);
    std::set<int> seen, dice;
    int heads = 0, dieHits = 0;
    for (int k = 0; k < 400; ++k) {
        seen.insert(RandomUtils::getRange(IntVec2(2, 5)));
        dice.insert(RandomUtils::diceToss(3));
        heads += RandomUtils::coinToss() ? 1 : 0;
        dieHits += RandomUtils::dieToss(4) ? 1 : 0;
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(dice, (std::set<int>{0, 1, 2}));
    // 400 tosses should give about 200 heads, and a one in four chance about 100 hits; the bounds
    // leave wide room around both.
    EXPECT_GT(heads, 150);
    EXPECT_LT(heads, 250);
    EXPECT_GT(dieHits, 60);
    EXPECT_LT(dieHits, 140);
    // With one side the hit is certain.
    EXPECT_TRUE(RandomUtils::dieToss(1));
}

TEST(RandomUtilsTest, FloatRangesAndVectorsFromTheEngineState) {
    engine::Rand::initState(8);
    for (int k = 0; k < 100; ++k) {
        const float f = RandomUtils::getRange(engine::Vector2(1, 2));
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        // Each component spans both signs up to the size of its limit: -2 gives -2 to 2, and 0
        // pins the axis.
        const engine::Vector3 v = RandomUtils::getRandomVector3({10, 0, -2});
        EXPECT_LE(std::fabs(v.x), 10.0f);
        EXPECT_EQ(v.y, 0.0f);
        EXPECT_LE(std::fabs(v.z), 2.0f);
        EXPECT_FLOAT_EQ(RandomUtils::getRandom(engine::FloatRange{3, 3}), 3.0f);
    }
    engine::Rand::initState(8);
    const float first = RandomUtils::getRange(0.0f, 1.0f);
    engine::Rand::initState(8);
    EXPECT_EQ(RandomUtils::getRange(0.0f, 1.0f), first);
}

}  // namespace
