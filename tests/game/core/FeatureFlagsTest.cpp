/*
 * Follows the flag registry through whole runs of the game: start, player changes, quit and start
 * again. At a start it combines content defaults, stored values, run overrides and the rules for
 * new installs and upgrades, and later it takes in remote values. The tests seed the store before
 * startRegistry() to choose which of these paths is taken, then read flags, log and store
 * afterwards. quitGame() reopens the settings from their file and clears the log, so what is read
 * after it was flushed to disk, or was logged by the next run.
 */
#include "game/core/FeatureFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/event_analytics.h"
#include "engine/time/clock.h"
#include "game/core/FeatureFlagABTests.h"
#include "game/core/FeatureFloat.h"
#include "game/util/TimeUtils.h"
#include "tests/game/core/FeatureFlagsFixture.h"

namespace {

using gametest::FeatureFlagsFixture;

class FeatureFlagsTest : public FeatureFlagsFixture {
  protected:
    engine::Settings& store() { return settings.store(); }
    // Gives -1 when nothing is stored, which keeps a missing entry apart from a stored 0.
    int storedFlag(const std::string& key) { return store().getInt("Config_Flag_" + key + "enabled", -1); }
};

TEST_F(FeatureFlagsTest, DiscoversTheThirtyOneFlagsInDeclarationOrderKeyedByFieldName) {
    FeatureFlags* flags = startRegistry();
    const std::vector<std::string> expected{"adBeforeWin",
                                            "vibration",
                                            "continuousVibration",
                                            "music",
                                            "wifiRequired",
                                            "noRvs",
                                            "showRestartButton",
                                            "debugNav",
                                            "fakeGame",
                                            "delayHaptics",
                                            "emulateDelaySinceLaunch",
                                            "recordingAd",
                                            "blackWeights",
                                            "raiseWeights",
                                            "littleRiseWeights",
                                            "useCheckmarksForHints",
                                            "showGuidePointSprites",
                                            "moreRealisticBalancing",
                                            "hints",
                                            "weightCards",
                                            "zeroPitch",
                                            "whiteCells",
                                            "showSolveButton",
                                            "subwayMapGraphics",
                                            "gradualBoards",
                                            "debugButtons",
                                            "freeFlowControls",
                                            "cuttingRoads",
                                            "boosters",
                                            "lockRoads",
                                            "avoidMovingCarsUntilConnected"};
    ASSERT_EQ(flags->flags.size(), expected.size());
    // The position in the list, the key, the config stem and the lookup by name must agree for
    // each field. Renaming a field changes its key, and with it the entry where a player's choice
    // is stored.
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(flags->flags[k]->key, expected[k]);
        EXPECT_EQ(flags->flags[k]->config, "Config_Flag_" + expected[k]);
        EXPECT_EQ(flags->getFeatureFlag(expected[k]), flags->flags[k]);
    }
    // The lookup returns the address of the member itself, so a change made through the pointer is
    // seen in the field.
    EXPECT_EQ(flags->getFeatureFlag("noRvs"), &flags->noRvs);
    EXPECT_EQ(flags->getFeatureFlag("avoidMovingCarsUntilConnected"), &flags->avoidMovingCarsUntilConnected);
    EXPECT_EQ(flags->getFeatureFlag("nothing"), nullptr);
    EXPECT_EQ(FeatureFlags::Instance(), flags);
    EXPECT_EQ(FeatureFlags::Instance(), flags);
}

TEST_F(FeatureFlagsTest, ShippedDefaultsNameEveryFlagAndLoadCleanly) {
    FeatureFlags* flags = startRegistry("1.3", std::string(FeatureFlags::kDefaultsPath));
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << ::testing::PrintToString(log.texts());
    const FeatureFlagDefaults* defaults = flags->defaults.get();
    ASSERT_NE(defaults, nullptr);
    // The shipped defaults must match the field table in length and order, so a field that is
    // added or moved needs the same change in the content file.
    ASSERT_EQ(defaults->flags.size(), FeatureFlags::fieldTable().size());
    for (size_t k = 0; k < defaults->flags.size(); ++k)
        EXPECT_EQ(defaults->flags[k].name, FeatureFlags::fieldTable()[k].name);
}

TEST_F(FeatureFlagsTest, DefaultsComeFromContentAndStoredValuesWinOverThem) {
    store().setInt("Config_Flag_vibrationenabled", 0);
    // The first-launch mark and a saved version equal to the running one keep the new install and
    // upgrade rules out. What the flags show then comes from the store or the content alone.
    store().setInt("VimbelFirstLaunch", 0);
    store().setFloat("ffv2LastSavedVersion", 1.3f);
    FeatureFlags* flags = startRegistry("1.3");
    EXPECT_FALSE(flags->vibration.enabled()) << "stored 0";
    EXPECT_TRUE(flags->noRvs.enabled()) << "content default";
    EXPECT_FALSE(flags->music.enabled());
    EXPECT_TRUE(flags->music.android.applyToAllDevices);
    EXPECT_TRUE(flags->hints.android.applyOnlyToNewInstalls);
    EXPECT_TRUE(flags->isAnyLevelExcluded());
    EXPECT_TRUE(flags->isLevelExcluded(3));
    EXPECT_FALSE(flags->isLevelExcluded(4));
}

TEST_F(FeatureFlagsTest, UnknownFlagNameInDefaultsIsReportedWithFileAndFieldAndTheRestApplies) {
    FeatureFlags* flags = startRegistry("1.3", "tests/feature_flags/unknown_flag");
    // The message names the file and the place of the bad entry inside it, and appears once. The
    // entry is skipped rather than ending the load, which is why music is still turned on.
    EXPECT_EQ(log.count("tests/feature_flags/unknown_flag.json: /fields/flags/0/name: expected the name of a "
                        "feature flag (no flag \"vibraton\")"),
              1u);
    EXPECT_TRUE(flags->music.enabled());
    EXPECT_FALSE(flags->vibration.enabled());
}

TEST_F(FeatureFlagsTest, MissingDefaultsAreReportedAndEveryFlagStartsOff) {
    FeatureFlags* flags = startRegistry("1.3", "tests/feature_flags/none");
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "\"tests/feature_flags/none\" are missing"));
    // The cast is valid as long as each registered value is a FeatureFlag. A value of another type
    // in the list would make it undefined behaviour.
    for (FeatureValue* value : flags->flags)
        EXPECT_FALSE(static_cast<FeatureFlag*>(value)->enabled()) << value->key;
}

TEST_F(FeatureFlagsTest, FirstStartIsANewInstallThatStoresVersionFirstLaunchAndNewInstallFlags) {
    FeatureFlags* flags = startRegistry("1.3");
    EXPECT_TRUE(log.contains("Handling new install"));
    EXPECT_FALSE(log.contains("Handling version upgrade"));
    EXPECT_TRUE(flags->hints.enabled()) << "applyOnlyToNewInstalls turns it on";
    EXPECT_FALSE(flags->music.enabled()) << "applyToAllDevices is for upgrades";

    quitGame();  // what reached the disk
    EXPECT_FLOAT_EQ(store().getFloat("ffv2LastSavedVersion", -1), 1.3f);
    EXPECT_EQ(store().getInt("VimbelFirstLaunch", -1), 0);
    for (const FeatureFlags::Field& field : FeatureFlags::fieldTable()) {
        // These three flags are turned on by the new install rule, while noRvs is on from the
        // content defaults. The remaining flags are expected as a stored 0 and not as -1, so a
        // first start writes an entry for each flag, including those that are off.
        const bool newInstallRule = std::string(field.name) == "vibration" ||
                                    std::string(field.name) == "hints" ||
                                    std::string(field.name) == "boosters";
        const bool onByDefault = std::string(field.name) == "noRvs";
        EXPECT_EQ(storedFlag(field.name), newInstallRule || onByDefault ? 1 : 0) << field.name;
    }
}

TEST_F(FeatureFlagsTest, UpgradeTurnsOnOnlyApplyToAllDevicesFlagsAndKeepsThePlayersChoices) {
    FeatureFlags* flags = startRegistry("1.3");
    // toggle() saves to disk by itself, so both choices are still there after quitGame() without a
    // call to saveFlags().
    flags->hints.toggle();     // the player turns hints off
    flags->boosters.toggle();  // and boosters, which every upgrade turns on again
    quitGame();

    flags = startRegistry("1.4");
    EXPECT_TRUE(log.contains("Handling version upgrade"));
    EXPECT_FALSE(log.contains("Handling new install"));
    EXPECT_TRUE(flags->music.enabled());
    EXPECT_TRUE(flags->boosters.enabled());
    // The rule for hints applies to new installs only, so the stored 0 stays in force. boosters
    // was stored as 0 too, but its upgrade rule turned it on again.
    EXPECT_FALSE(flags->hints.enabled());
    quitGame();
    EXPECT_FLOAT_EQ(store().getFloat("ffv2LastSavedVersion", -1), 1.4f);
    EXPECT_EQ(storedFlag("music"), 1);
    EXPECT_EQ(storedFlag("hints"), 0);
}

TEST_F(FeatureFlagsTest, UnchangedVersionAfterTheFirstLaunchRunsNoRule) {
    startRegistry("1.3");
    quitGame();
    startRegistry("1.3");
    EXPECT_FALSE(log.contains("Handling new install"));
    EXPECT_FALSE(log.contains("Handling version upgrade"));
}

TEST_F(FeatureFlagsTest, EveryVersionChangeIsSeenWhateverTheVersionText) {
    struct Case {
        const char* before;
        const char* after;
        bool upgrade;
    };
    // Versions are compared part by part as numbers, not as one decimal. "1.3" to "1.30" is a
    // change from 3 to 30 although both read as the float 1.3, while "1.3" to "1.03" is no change.
    // Missing parts count as zero, so "2" equals "2.0". The direction does not matter: "1.10" to
    // "1.9" runs the upgrade rules as well.
    const Case cases[] = {
        {"1.3", "1.4", true},      {"1.3", "1.3", false},   {"1.3", "1.30", true},  {"1.2.3", "1.2.4", true},
        {"1.2.3", "1.2.3", false}, {"1.3", "1.3.1", true},  {"1.9.9", "2.0", true}, {"0.0.1", "0.0.2", true},
        {"0.0.1", "0.0.1", false}, {"beta", "beta2", true}, {"1.1", "1.10", true},  {"1.10", "1.9", true},
        {"1.3", "1.3.0", false},   {"1.3", "1.03", false},  {"2", "2.0", false},    {"1.2.3", "1.2.30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        // An empty store makes the first start of each case a new install again, whatever the case
        // before it left behind.
        store().deleteAll();
        startRegistry(c.before);
        EXPECT_TRUE(log.contains("Handling new install"));
        // The log is cleared here, so the checks below see messages of the second start only.
        quitGame();
        startRegistry(c.after);
        EXPECT_FALSE(log.contains("Handling new install"));
        EXPECT_EQ(log.contains("Handling version upgrade"), c.upgrade);
        quitGame();
    }
}

TEST_F(FeatureFlagsTest, DottedVersionsKeepTheirTextBesideAReadableFloat) {
    startRegistry("1.2.3");
    quitGame();
    // The float holds the first two parts, 1.2 for "1.2.3", and cannot tell 1.2.3 from 1.2.4. The
    // text entry beside it carries the full version.
    EXPECT_FLOAT_EQ(store().getFloat("ffv2LastSavedVersion", -1), 1.2f);
    EXPECT_EQ(store().getString("ffv2LastSavedVersionText"), "1.2.3");
}

TEST_F(FeatureFlagsTest, StoreWithOnlyTheOldFloatSeesADottedVersionAsAnUpgrade) {
    // Only the float is stored, without the text entry. Against a saved 1.3 the running 1.3.1 has
    // an extra non-zero part and counts as changed.
    store().setFloat("ffv2LastSavedVersion", 1.3f);
    store().setInt("VimbelFirstLaunch", 0);
    startRegistry("1.3.1");
    EXPECT_TRUE(log.contains("Handling version upgrade"));
    EXPECT_FALSE(log.contains("Handling new install"));
}

TEST_F(FeatureFlagsTest, SetsTheAudioListenerVolumeWhenItWakes) {
    // Starts from a volume that differs from the one expected, so the 0.5 below must have been set
    // by the registry waking up.
    engine::AudioListener::setVolume(0.2f);
    FeatureFlags::defaultAudioListenerVolume = 0.5f;
    startRegistry();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
    // The default is static and outlives this registry, so it is put back for the tests that
    // follow.
    FeatureFlags::defaultAudioListenerVolume = 1;
}

TEST_F(FeatureFlagsTest, EmulateDelaySinceLaunchCountsEpochHoursInMinutesWhileOn) {
    using namespace std::chrono;
    // 00:30 on 3 January 2001 is two days and half an hour after the start of that year: 48 + 0.5
    // = 48.5 hours. The count therefore starts at midnight on 1 January 2001. With the flag on,
    // the same moment counts as 48.5 * 60 = 2910, so one real minute passes for an hour.
    engine::Clock::setOverride(sys_days(year(2001) / 1 / 3) + minutes(30));
    FeatureFlags* flags = startRegistry();
    EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 48.5) << "flag off";
    flags->emulateDelaySinceLaunch.setEnabled(true);
    EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 48.5 * 60);
    quitGame();
    EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 48.5) << "no registry, no emulation";
    // The clock override is global and would otherwise freeze the time for later tests.
    engine::Clock::resetOverride();
}

TEST_F(FeatureFlagsTest, AddsTheABTestComponentOnceRemoteConfigurationIsReady) {
    engine::EventAnalytics::setRemoteConfigDelay(1);
    FeatureFlags* flags = startRegistry();
    EXPECT_FALSE(flags->ab);
    EXPECT_TRUE(log.contains("Remote config not ready, deferring initialization"));
    engine::EventAnalytics::initialize();
    // 0.9 seconds is just short of the one second delay. The further 0.7 seconds bring the total
    // to 1.6, past the delay with room for the registry to notice.
    engine.runSeconds(0.9f, 0.1f);
    EXPECT_FALSE(flags->ab);
    engine.runSeconds(0.7f, 0.1f);
    ASSERT_TRUE(flags->ab);
    EXPECT_EQ(flags->ab.get(), flags->getComponent<FeatureFlagABTests>());
    EXPECT_TRUE(log.contains("Running deferred remote config initialization"));

    quitGame();
    // quitGame() ends the registry but leaves the analytics service initialized, so the component
    // is already there when startRegistry() returns, without a frame being run.
    flags = startRegistry();
    EXPECT_TRUE(flags->ab) << "ready at wake";
}

TEST_F(FeatureFlagsTest, RemoteValuesTurnFlagsOnWithTheirLetterUnlessAStoredValueExists) {
    FeatureFlags* flags = startRegistry();
    // The new install has just stored 1 for this flag, and a stored value wins over a remote one.
    // The entry has to go, and the held value has to be off, before the remote value can be seen
    // to turn the flag on.
    store().deleteKey("Config_Flag_noRvsenabled");
    flags->noRvs.setEnabled(false);
    // A remote name is a key followed by one letter: "noRvsA" is the key noRvs with letter A.
    // "ExcldLvlB" names no flag but adds its value, 7, to the excluded levels.
    flags->applyRemoteConfigValues(
        {{"noRvsA", "true"}, {"ExcldLvlB", "7"}, {"x", "true"}, {"hintsC", "true"}});
    EXPECT_TRUE(flags->noRvs.enabled());
    EXPECT_EQ(flags->noRvs.letter, "A");
    EXPECT_TRUE(flags->isLevelExcluded(7));
    EXPECT_TRUE(log.contains("Registering excluded level 7"));
    EXPECT_TRUE(
        log.contains("<color=yellow>Enabling flag using backend. Key: No Rvs: ON Dimension: A</color>"));
    // Holds the letter of the last flag listed above, hintsC, although noRvsA and ExcldLvlB
    // carried letters too.
    EXPECT_EQ(engine::EventAnalytics::customDimension(3), "C");
    EXPECT_EQ(flags->hints.letter, "C");
    EXPECT_TRUE(flags->hints.enabled()) << "stored 1 at the new install";
    EXPECT_EQ(storedFlag("noRvs"), 1) << "saved";
}

TEST_F(FeatureFlagsTest, StoredOffWinsOverARemoteTrue) {
    FeatureFlags* flags = startRegistry();
    // adBeforeWin has 11 characters and its remote key is cut to adBeforeWi. Taking the letter off
    // "adBeforeWinB" leaves the full key, which matches no remote key, while "adBeforeWiB" leaves
    // the cut one.
    flags->applyRemoteConfigValues({{"adBeforeWinB", "true"}});
    EXPECT_FALSE(flags->adBeforeWin.backendValue) << "remote names carry the key cut to 10 characters";
    flags->applyRemoteConfigValues({{"adBeforeWiB", "true"}});
    EXPECT_TRUE(flags->adBeforeWin.backendValue);
    EXPECT_EQ(flags->adBeforeWin.letter, "B");
    // The new install stored 0 for this flag. The remote value and its letter are recorded, but
    // they do not change the state.
    EXPECT_FALSE(flags->adBeforeWin.enabled());
}

TEST_F(FeatureFlagsTest, RemoteExclusionThatIsNoIntegerIsReported) {
    FeatureFlags* flags = startRegistry();
    const size_t before = flags->excludedLevels.size();
    flags->applyRemoteConfigValues({{"ExcldLvlA", "seven"}});
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Error parsing integer: seven"));
    EXPECT_EQ(flags->excludedLevels.size(), before);
    // The letter is reported even though its value could not be read as a level.
    EXPECT_EQ(engine::EventAnalytics::customDimension(3), "A");
}

TEST_F(FeatureFlagsTest, SharedRemoteKeysKeepTheFirstValue) {
    FeatureFlags* flags = startRegistry();
    // The second pass appends the same 31 values again, giving 62 entries, so each remote key
    // occurs twice. The first holder keeps the key and the later one is logged and ignored.
    flags->initializeFlags();  // discovers every value a second time
    ASSERT_EQ(flags->flags.size(), 62u);
    flags->applyRemoteConfigValues({});
    EXPECT_TRUE(log.contains("Remote config key noRvs already present; ignoring noRvs"));
}

TEST_F(FeatureFlagsTest, SaveFlagsWritesEveryValueToDisk) {
    FeatureFlags* flags = startRegistry();
    // setEnabled() changes the held value only. It is the saveFlags() call that carries it to
    // disk.
    flags->whiteCells.setEnabled(true);
    flags->saveFlags();
    quitGame();
    EXPECT_EQ(storedFlag("whiteCells"), 1);
}

}  // namespace

namespace {

TEST_F(FeatureFlagsTest, ARunOverrideWinsOverTheStoredValueAndIsNotStored) {
    store().setInt("Config_Flag_noRvsenabled", 0);
    store().setInt("Config_Flag_vibrationenabled", 1);
    // A name that belongs to no field is refused, and the return value tells the caller so.
    EXPECT_FALSE(FeatureFlags::setRunOverride("noSuchFlag", true));
    ASSERT_TRUE(FeatureFlags::setRunOverride("noRvs", false));
    ASSERT_TRUE(FeatureFlags::setRunOverride("noRvs", true));  // the last one given holds
    ASSERT_TRUE(FeatureFlags::setRunOverride("vibration", false));
    FeatureFlags* flags = startRegistry("1.3");
    // Overrides are static and would reach the next registry. They can be cleared here because the
    // start has already applied them, and the flags keep their values.
    FeatureFlags::clearRunOverrides();
    EXPECT_TRUE(flags->noRvs.enabled());
    EXPECT_FALSE(flags->vibration.enabled());
    // The store still holds the opposite of both overrides, so a later run without them goes back
    // to the stored values.
    EXPECT_EQ(store().getInt("Config_Flag_noRvsenabled", -1), 0);
    EXPECT_EQ(store().getInt("Config_Flag_vibrationenabled", -1), 1);
}

}  // namespace
