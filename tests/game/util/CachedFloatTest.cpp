/*
 * Checks a one-value cache around a calculator function: when it calculates again, and when a
 * value set by hand is returned instead.
 */
#include "game/util/CachedFloat.h"

#include <gtest/gtest.h>

namespace {

TEST(CachedFloatTest, CallsTheCalculatorOnlyForANewRawValue) {
    int calls = 0;
    CachedFloat cached([&](float raw) {
        ++calls;
        return raw * 2;
    });
    EXPECT_EQ(cached.get(1.0f), 2.0f);
    EXPECT_EQ(cached.get(1.0f), 2.0f);
    // The raw value differs by about one float step, which must count as unchanged, so the count
    // of calls stays at 1.
    EXPECT_EQ(cached.get(1.0000001f), 2.0f) << "approximately the same raw value";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cached.get(3.0f), 6.0f);
    EXPECT_EQ(calls, 2);
    cached.clearCache();
    EXPECT_EQ(cached.get(3.0f), 6.0f);
    EXPECT_EQ(calls, 3);
}

TEST(CachedFloatTest, SetCalculatedValueShowsOnlyWhileTheCacheHolds) {
    CachedFloat cached([](float raw) { return raw + 1; });
    cached.setCalculatedValue(10);
    EXPECT_EQ(cached.get(1), 2.0f) << "nothing was cached yet";
    // Raw value 1 is now cached, so the 10 set by hand replaces its result until raw value 2
    // forces a new calculation, 2 + 1 = 3.
    cached.setCalculatedValue(10);
    EXPECT_EQ(cached.get(1), 10.0f);
    EXPECT_EQ(cached.get(2), 3.0f);
}

}  // namespace
