/*
 * Checks a setting that picks one value of an enumeration. It is held and stored as the position
 * of that value in the PP_ENUM list, which also supplies the display names. A stored position wins
 * over a remote one, and a remote one counts only with a letter. Since positions are what is
 * saved, reordering the list changes what existing entries mean.
 */
#include "game/core/FeatureSwitch.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/support/TempSettings.h"

namespace flagtest {
// The numbers differ from the positions 0, 1 and 2, so storing the enum's number instead of its
// position would show up in the tests.
enum class Layout { Grid = 10, Ring = 20, Spiral = 30 };
}
PP_ENUM(flagtest::Layout, {flagtest::Layout::Grid, "Grid"}, {flagtest::Layout::Ring, "Ring"},
        {flagtest::Layout::Spiral, "Spiral"})

namespace {

using flagtest::Layout;

class FeatureSwitchTest : public ::testing::Test {
  protected:
    FeatureSwitchTest() { value.setKey("boardLayout"); }

    gametest::TempSettings settings;
    FeatureSwitch<Layout> value;
};

TEST_F(FeatureSwitchTest, StoresThePositionOfTheValueUnderItsSwitchKey) {
    value.setValue(Layout::Spiral);
    EXPECT_EQ(value.intValue(), 2);
    value.save(false);
    EXPECT_EQ(settings.store().getInt("Config_Flag_boardLayoutswitch", -1), 2);
    EXPECT_EQ(value.getSummary(), "Board Layout: Spiral");
    EXPECT_EQ(FeatureSwitch<Layout>::getEnumDisplayNames(),
              (std::vector<std::string>{"Grid", "Ring", "Spiral"}));
}

TEST_F(FeatureSwitchTest, ToggleWrapsFromTheLastPositionToTheFirstAndSaves) {
    value.setIntValue(2);
    value.toggle();
    EXPECT_EQ(value.value(), Layout::Grid);
    value.toggle();
    EXPECT_EQ(value.value(), Layout::Ring);
    settings.reopen();
    // Starting at 2, the first toggle wraps to 0 and the second moves to 1, which is the position
    // found on disk.
    EXPECT_EQ(settings.store().getInt("Config_Flag_boardLayoutswitch", -1), 1);
}

TEST_F(FeatureSwitchTest, OnlyItsOwnLetterPutsTheBackendValueInForce) {
    value.backendValue = 2;
    // FeatureSwitch declares a letter of its own that hides the one in FeatureValue, so the cast
    // is needed to reach the inherited one. Setting that one leaves the remote position out of
    // force.
    static_cast<FeatureValue&>(value).letter = "A";
    value.load();
    EXPECT_EQ(value.intValue(), 0);
    value.letter = "A";
    value.load();
    EXPECT_EQ(value.intValue(), 2);
    settings.store().setInt("Config_Flag_boardLayoutswitch", 1);
    value.load();
    EXPECT_EQ(value.intValue(), 1) << "the stored position wins";
}

TEST_F(FeatureSwitchTest, AStoredPositionOutsideTheEnumerationIsAnError) {
    settings.store().setInt("Config_Flag_boardLayoutswitch", 7);
    // Loading takes the position 7 without complaint. The error comes when it is turned into an
    // enum value or a name.
    value.load();
    EXPECT_THROW(value.value(), std::out_of_range);
    EXPECT_THROW(value.getSummary(), std::out_of_range);
}

}  // namespace
