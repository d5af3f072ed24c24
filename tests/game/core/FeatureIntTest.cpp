/*
 * Checks the integer form of the numeric setting, which shares the key scheme and the range
 * attribute of the float form. The attribute holds floats, so the tests also fix how these are cut
 * down for an integer value.
 */
#include "game/core/FeatureInt.h"

#include <gtest/gtest.h>

#include "tests/game/support/TempSettings.h"

namespace {

class FeatureIntTest : public ::testing::Test {
  protected:
    FeatureIntTest() { value.setKey("extraLives"); }

    gametest::TempSettings settings;
    FeatureInt value;
};

TEST_F(FeatureIntTest, StoredAsAnIntegerUnderItsNumericKey) {
    value.setValue(3);
    value.save(false);
    EXPECT_EQ(settings.store().getInt("Config_Numeric_extraLivesvalue", -1), 3);
    value.setValue(9);
    value.load();
    EXPECT_EQ(value.value(), 3);
    EXPECT_EQ(value.getSummary(), "Extra Lives: 3");
}

TEST_F(FeatureIntTest, ToggleAddsTheTruncatedStepAndWrapsToTheTruncatedMinimum) {
    struct Case {
        int start, expected;
    };
    // The step 1.7 is cut to 1 and the minimum 1.9 to 1. So 4 becomes 5, which is within 5.5, and
    // 5 would become 6, which is past it and wraps to 1.
    const Case cases[] = {{1, 2}, {4, 5}, {5, 1}};
    for (const Case& c : cases) {
        value.attribute = FeatureRangeAttribute(1.9f, 5.5f, 1.7f, 0);
        value.setValue(c.start);
        value.toggle();
        EXPECT_EQ(value.value(), c.expected) << c.start;
    }
    value.setValue(6);
    EXPECT_FALSE(value.inRange());
    value.setValue(2);
    EXPECT_TRUE(value.inRange());
}

}  // namespace
