/*
 * Checks one on/off flag by itself, without the registry that normally owns it. Every test starts
 * with a flag keyed noRvs and its own settings store, then looks at the flag from two sides:
 * through its methods and through the raw store entry Config_Flag_noRvsenabled, which is the
 * config stem plus "enabled". Together the tests fix which value load() picks: a stored one first,
 * then a remote one that has a letter, and otherwise the value already held.
 */
#include "game/core/FeatureFlag.h"

#include <gtest/gtest.h>

#include "tests/game/support/TempSettings.h"

namespace {

class FeatureFlagTest : public ::testing::Test {
  protected:
    FeatureFlagTest() { flag.setKey("noRvs"); }
    engine::Settings& store() { return settings.store(); }

    gametest::TempSettings settings;
    FeatureFlag flag;
};

TEST_F(FeatureFlagTest, KeyGivesTheStoredKeyStemAndARemoteKeyOfAtMostTenCharacters) {
    EXPECT_EQ(flag.getKey(), "noRvs");
    EXPECT_EQ(flag.config, "Config_Flag_noRvs");
    EXPECT_EQ(flag.getRemoteConfigKey(), "noRvs");
    // The key has 12 characters and the next one 11, yet both give showRestar. Keys that agree in
    // their first ten characters therefore share one remote key.
    flag.setKey("showRestart1");
    EXPECT_EQ(flag.getRemoteConfigKey(), "showRestar");
    flag.setKey("showRestart");
    EXPECT_EQ(flag.getRemoteConfigKey(), "showRestar");
}

TEST_F(FeatureFlagTest, SummaryReadsTheKeyAndOnOrOff) {
    flag.setEnabled(true);
    EXPECT_EQ(flag.getSummary(), "No Rvs: ON");
    flag.setEnabled(false);
    EXPECT_EQ(flag.getSummary(), "No Rvs: OFF");
}

TEST_F(FeatureFlagTest, SavesAsOneOrZeroAndLoadKeepsTheHeldValueWhenNothingIsStored) {
    flag.setEnabled(true);
    flag.load();
    EXPECT_TRUE(flag.enabled());
    flag.save(false);
    EXPECT_EQ(store().getInt("Config_Flag_noRvsenabled", -1), 1);
    store().setInt("Config_Flag_noRvsenabled", 0);
    flag.load();
    EXPECT_FALSE(flag.enabled());
    store().setInt("Config_Flag_noRvsenabled", 2);
    flag.load();
    EXPECT_FALSE(flag.enabled()) << "only a stored 1 reads as on";
}

TEST_F(FeatureFlagTest, SaveWithFlushAndToggleReachTheDisk) {
    flag.setEnabled(true);
    flag.save(false);
    // save(false) changes the store in memory only, so reopening from the file loses it.
    settings.reopen();
    EXPECT_FALSE(store().hasKey("Config_Flag_noRvsenabled"));
    flag.save(true);
    flag.toggle();
    EXPECT_FALSE(flag.enabled());
    settings.reopen();
    // toggle() flushes by itself: the disk held 1 after save(true), and the 0 found here can only
    // come from the toggle.
    EXPECT_EQ(store().getInt("Config_Flag_noRvsenabled", -1), 0);
}

TEST_F(FeatureFlagTest, BackendValueIsTrueOnlyForLowerCaseTrueAndCountsOnlyWithALetter) {
    flag.setBackendValue("True");
    EXPECT_FALSE(flag.backendValue);
    flag.setBackendValue("true");
    EXPECT_TRUE(flag.backendValue);

    // Nothing is stored in this test until the last step, so the first two loads show the effect
    // of the letter alone.
    flag.load();
    EXPECT_FALSE(flag.enabled()) << "no letter: the remote value is not in force";
    flag.letter = "A";
    flag.load();
    EXPECT_TRUE(flag.enabled());
    store().setInt("Config_Flag_noRvsenabled", 0);
    flag.load();
    EXPECT_FALSE(flag.enabled()) << "the stored value wins";
}

TEST_F(FeatureFlagTest, InstallRulesOnlyEverTurnAFlagOn) {
    struct Case {
        bool enabled, applyToAllDevices, applyOnlyToNewInstalls;
        bool afterNewInstall, afterUpgrade;
    };
    const Case cases[] = {
        {false, false, false, false, false}, {false, true, false, false, true},
        {false, false, true, true, false},   {false, true, true, true, true},
        {true, false, false, true, true},
    };
    for (const Case& c : cases) {
        FeatureFlag a;
        a.android = {c.enabled, c.applyToAllDevices, c.applyOnlyToNewInstalls};
        // The copy is taken before either rule runs, so both rules start from the same state. In
        // the second row, for example, a stays off after a new install while b is turned on by the
        // upgrade.
        FeatureFlag b = a;
        a.handleNewInstall();
        b.handleVersionUpgrade();
        EXPECT_EQ(a.enabled(), c.afterNewInstall);
        EXPECT_EQ(b.enabled(), c.afterUpgrade);
    }
}

}  // namespace
