/*
 * Checks how a condition finds a flag by name in the running registry and what it reports when it
 * cannot. Anything but a real flag counts as off; an unknown name or a value of another kind also
 * logs an error.
 */
#include "game/core/FeatureFlagCondition.h"

#include <gtest/gtest.h>

#include "game/core/FeatureFloat.h"
#include "tests/game/core/FeatureFlagsFixture.h"

namespace {

using FeatureFlagConditionTest = gametest::FeatureFlagsFixture;

constexpr const char* kExpected = "FeatureFlag expected but got another FeatureValue! ";

TEST_F(FeatureFlagConditionTest, NamesAFlagOfTheRunningRegistry) {
    // Without a registry the lookup gives null and stays silent, so early use does not fill the
    // log.
    EXPECT_EQ(FeatureFlagCondition("noRvs").getFeatureFlag(), nullptr) << "no registry";
    EXPECT_FALSE(log.contains(kExpected));
    FeatureFlags* flags = startRegistry();
    const FeatureFlagCondition condition("noRvs");
    EXPECT_EQ(condition.getFeatureFlag(), &flags->noRvs);
    EXPECT_TRUE(condition.enabled());
    flags->noRvs.setEnabled(false);
    EXPECT_FALSE(condition.enabled()) << "read at the moment it is asked";
}

TEST_F(FeatureFlagConditionTest, EmptyNameCountsAsOffWithoutLogging) {
    startRegistry();
    const FeatureFlagCondition condition;
    EXPECT_TRUE(condition.isEmpty());
    EXPECT_FALSE(condition.enabled());
    EXPECT_FALSE(log.contains(kExpected));
}

TEST_F(FeatureFlagConditionTest, UnknownNameCountsAsOffAndLogsOncePerEvaluation) {
    startRegistry();
    const FeatureFlagCondition condition("noSuchFlag");
    EXPECT_FALSE(condition.isEmpty());
    EXPECT_FALSE(condition.enabled());
    EXPECT_FALSE(condition.enabled());
    // Nothing is remembered between calls: two evaluations log twice, while isEmpty logs nothing.
    EXPECT_EQ(log.count(kExpected), 2u);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, kExpected));
}

TEST_F(FeatureFlagConditionTest, AValueOfAnotherKindIsReportedWithItsText) {
    FeatureFlags* flags = startRegistry();
    FeatureFloat speed;
    speed.setKey("speed");
    speed.setValue(0.5f);
    // The registry keeps a pointer to this local value, so it is removed again before the function
    // ends and the value is destroyed.
    flags->flags.push_back(&speed);
    EXPECT_EQ(FeatureFlagCondition("speed").getFeatureFlag(), nullptr);
    EXPECT_TRUE(log.contains(std::string(kExpected) + "Speed: 0.5"));
    flags->flags.pop_back();
}

}  // namespace
