/*
 * Shows that a persisted double passes through a float, so values such as 0.1 lose precision.
 */
#include "game/core/PersistedDouble.h"

#include <gtest/gtest.h>

#include "tests/game/support/TempSettings.h"

namespace {

TEST(PersistedDoubleTest, KeptAsASinglePrecisionFloat) {
    gametest::TempSettings settings;
    PersistedDouble money;
    money.key = "money";
    money.defaultValue = 0.3;
    EXPECT_EQ(money.getValue(), double(0.3f)) << "the default is narrowed too";
    money.setValue(0.1);
    EXPECT_EQ(money.getValue(), double(0.1f));
    EXPECT_NE(money.getValue(), 0.1);
    EXPECT_EQ(settings.store().getFloat("PersistedValue:money"), 0.1f);
    // 1 + 0.5 + 0.25 - 1 = 0.75, and each step is exact in a float, so strict equality holds.
    money.setValue(1.0);
    money.increment(0.5);
    money.add(0.25);
    money.decrement(1.0);
    EXPECT_EQ(money.getValue(), 0.75);
}

}  // namespace
