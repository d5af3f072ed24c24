/*
 * Checks integer arithmetic that stops at the 32 bit limits, and a settings read that forces a
 * stored counter into a range. The read tells two situations apart: an integer outside the range
 * is clamped, logged and written back, while a missing key or another type gives the caller's
 * fallback and leaves the store alone.
 */
#include "game/util/StoredCounters.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "tests/game/support/TempSettings.h"

namespace {

using StoredCounters::kMax;
using StoredCounters::kMin;

TEST(StoredCountersTest, ArithmeticStopsAtTheInt32Limits) {
    struct Case {
        int32_t got, expected;
    };
    // Some rows sit right at a limit: kMax - 1 plus 1 is exactly kMax and needs no clamping, while
    // 0 - kMin is one more than kMax and does. The product kMax * kMax is formed in 64 bits, where
    // it still fits, and is cut down afterwards.
    const Case cases[] = {
        {StoredCounters::saturatingAdd(kMax, 68), kMax},
        {StoredCounters::saturatingAdd(kMax - 1, 1), kMax},
        {StoredCounters::saturatingAdd(kMin, -1), kMin},
        {StoredCounters::saturatingAdd(40, -50), -10},
        {StoredCounters::saturatingSub(0, kMin), kMax},
        {StoredCounters::saturatingSub(kMin, 1), kMin},
        {StoredCounters::saturatingSub(100, 30), 70},
        {StoredCounters::saturatingMul(kMax, 5), kMax},
        {StoredCounters::saturatingMul(kMin, 2), kMin},
        {StoredCounters::saturatingMul(-3, 5), -15},
        {StoredCounters::saturate(int64_t(kMax) * kMax), kMax},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

class StoredCountersReadTest : public ::testing::Test {
  protected:
    engine::Settings& store() { return settings.store(); }
    engine::LogCapture log;
    gametest::TempSettings settings;
};

TEST_F(StoredCountersReadTest, AValueOutOfRangeIsClampedLoggedOnceAndRepairedInTheStore) {
    struct Case {
        int32_t stored, lo, hi, expected;
    };
    for (const Case c :
         {Case{-5, 0, 10, 0}, Case{kMin, 1, kMax, 1}, Case{kMax, 0, 43200, 43200}, Case{11, 0, 10, 10}}) {
        SCOPED_TRACE(c.stored);
        store().setInt("Counter", c.stored);
        // Each case counts its own lines, so those of the case before have to go.
        log.clear();
        // The fallback 7 differs from every expected result, so it can't pass for a clamped value:
        // -5 in 0..10 gives 0, and 11 gives 10.
        EXPECT_EQ(StoredCounters::readClamped("Counter", 7, c.lo, c.hi), c.expected);
        EXPECT_EQ(store().getInt("Counter"), c.expected);
        // An assertion, as the lines below index the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.lines()[0].text, "settings: the stored \"Counter\" is " + std::to_string(c.stored) +
                                           ", outside " + std::to_string(c.lo) + ".." + std::to_string(c.hi) +
                                           "; " + std::to_string(c.expected) + " is used");
        // The repaired value reads back in range, with nothing more in the log.
        EXPECT_EQ(StoredCounters::readClamped("Counter", 7, c.lo, c.hi), c.expected);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(StoredCountersReadTest, InRangeValuesAreKeptAndMissingOrOtherTypesReadAsTheMissingValue) {
    // 0 and 10 are the ends of the range itself and must read back unchanged, without a warning.
    store().setInt("Zero", 0);
    store().setInt("Top", 10);
    store().setFloat("Float", 3.5f);
    store().setString("Text", "12");
    EXPECT_EQ(StoredCounters::readClamped("Zero", 7, 0, 10), 0);
    EXPECT_EQ(StoredCounters::readClamped("Top", 7, 0, 10), 10);
    EXPECT_EQ(StoredCounters::readClamped("Missing", 7, 0, 10), 7);
    // 3.5 would lie within 0..10, but the stored type is not an integer, so the fallback is
    // returned.
    EXPECT_EQ(StoredCounters::readClamped("Float", 7, 0, 10), 7);
    EXPECT_EQ(StoredCounters::readClamped("Text", 7, 0, 10), 7);
    EXPECT_TRUE(log.lines().empty());
    // Reading must not create the missing key, nor replace the text stored under another type.
    EXPECT_FALSE(store().hasKey("Missing"));
    EXPECT_EQ(store().getString("Text"), "12");
}

}  // namespace
