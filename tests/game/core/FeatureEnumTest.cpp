/*
 * Checks that an enum feature is saved as the number of its value under a key built from its own,
 * and that unknown numbers fall back.
 */
#include "game/core/FeatureEnum.h"

#include <gtest/gtest.h>

#include "tests/game/support/TempSettings.h"

namespace flagtest {
// The gaps keep numbers and positions apart: High is saved as 9, not as 2.
enum class Tier { Low = 1, Mid = 5, High = 9 };
}
PP_ENUM(flagtest::Tier, {flagtest::Tier::Low, "Low"}, {flagtest::Tier::Mid, "Mid"},
        {flagtest::Tier::High, "High"})

namespace {

using flagtest::Tier;

TEST(FeatureEnumTest, StoresTheValuesNumberUnderItsEnumKey) {
    gametest::TempSettings settings;
    FeatureEnum<Tier> value;
    value.setKey("deviceTier");
    EXPECT_EQ(value.config, "Config_Enum_deviceTier");
    value.setEnumValue(Tier::High);
    value.save(false);
    EXPECT_EQ(settings.store().getInt("Config_Enum_deviceTiervalue", -1), 9);
    settings.store().setInt("Config_Enum_deviceTiervalue", 5);
    value.load();
    EXPECT_EQ(value.enumValue(), Tier::Mid);
}

TEST(FeatureEnumTest, AnUnknownNumberReadsAsTheFirstValue) {
    FeatureEnum<Tier> value;
    value.setValue(3);
    EXPECT_EQ(value.enumValue(), Tier::Low);
    value.setEnumValue(static_cast<Tier>(4));
    // 4 belongs to no listed value, so 0 is stored in its place, not 4.
    EXPECT_EQ(value.value(), 0);
}

}  // namespace
