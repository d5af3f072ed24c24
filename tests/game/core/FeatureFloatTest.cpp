/*
 * Checks a numeric setting that holds a float: how it is stored, how toggle() steps it through its
 * range, and when it counts as inside that range. The range is optional and is set through the
 * attribute. Without one, toggle() leaves the value alone and inRange() accepts it.
 */
#include "game/core/FeatureFloat.h"

#include <gtest/gtest.h>

#include "tests/game/support/TempSettings.h"

namespace {

class FeatureFloatTest : public ::testing::Test {
  protected:
    FeatureFloatTest() { value.setKey("cameraSpeed"); }

    gametest::TempSettings settings;
    FeatureFloat value;
};

TEST_F(FeatureFloatTest, StoredAsAFloatUnderItsNumericKey) {
    EXPECT_EQ(value.config, "Config_Numeric_cameraSpeed");
    value.setValue(0.5f);
    value.save(false);
    EXPECT_FLOAT_EQ(settings.store().getFloat("Config_Numeric_cameraSpeedvalue", -1), 0.5f);
    // A different value is held before loading, so the 0.5 below can only have come from the
    // store.
    value.setValue(2);
    value.load();
    EXPECT_FLOAT_EQ(value.value(), 0.5f);
    settings.store().deleteKey("Config_Numeric_cameraSpeedvalue");
    value.setValue(2);
    value.load();
    EXPECT_FLOAT_EQ(value.value(), 2) << "nothing stored keeps the held value";
    EXPECT_EQ(value.getSummary(), "Camera Speed: 2");
    value.setValue(0.1f);
    EXPECT_EQ(value.getSummary(), "Camera Speed: 0.1");
}

TEST_F(FeatureFloatTest, ToggleStepsByTheRangeAndWrapsPastItsEnd) {
    struct Case {
        float start, expected;
    };
    // The step is added first and the sum compared with the maximum. 0.75 + 0.25 = 1.0 is still
    // allowed, while 1.0 + 0.25 = 1.25 is past the end and wraps to the minimum, 0.
    const Case cases[] = {{0.9f, 0}, {0.75f, 1.0f}, {0, 0.25f}, {1.0f, 0}};
    for (const Case& c : cases) {
        value.attribute = FeatureRangeAttribute(0, 1, 0.25f, 0);
        value.setValue(c.start);
        value.toggle();
        EXPECT_FLOAT_EQ(value.value(), c.expected) << c.start;
    }
    settings.reopen();
    // The last case wrapped from 1.0 to 0. The fallback of -1 shows that this 0 was really stored.
    EXPECT_FLOAT_EQ(settings.store().getFloat("Config_Numeric_cameraSpeedvalue", -1), 0)
        << "toggle saves to disk";
}

TEST_F(FeatureFloatTest, ToggleWithoutARangeOnlySaves) {
    value.setValue(0.9f);
    value.toggle();
    EXPECT_FLOAT_EQ(value.value(), 0.9f);
    settings.reopen();
    EXPECT_FLOAT_EQ(settings.store().getFloat("Config_Numeric_cameraSpeedvalue", -1), 0.9f);
}

TEST_F(FeatureFloatTest, InRangeIncludesValuesApproximatelyAtTheEnds) {
    EXPECT_TRUE(value.inRange()) << "no range";
    value.attribute = FeatureRangeAttribute(0, 1, 0.25f, 0);
    struct Case {
        float v;
        bool in;
    };
    // 1.0000001f lies a rounding error above the maximum and is accepted, so that values reached
    // by repeated steps do not fall out at the end. 1.01 is clearly outside.
    const Case cases[] = {{0, true},          {0.5f, true},   {1, true},
                          {1.0000001f, true}, {1.01f, false}, {-0.1f, false}};
    for (const Case& c : cases) {
        value.setValue(c.v);
        EXPECT_EQ(value.inRange(), c.in) << c.v;
    }
}

}  // namespace
