/*
 * Checks how FeatureFlagABTests finds the value of an A/B test and what the values then switch on.
 * A lookup asks the publisher SDK, then the remote configuration under the name with an AB suffix,
 * then a forced configuration, and yields -1 when none has a usable value. The remaining tests
 * apply values to flags, analytics dimensions and the haptics tuning. Much of this state is
 * global, so the fixture clears it before and after each test, and loops over cases clear it again
 * for each row.
 */
#include "game/core/FeatureFlagABTests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/haptics/haptics.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "game/core/ForcedABConfig.h"
#include "game/core/GameServices.h"
#include "game/services/HapticStorage.h"
#include "game/services/HapticsConstants.h"
#include "game/services/RegisterGameServices.h"
#include "tests/game/core/FeatureFlagsFixture.h"
#include "tests/support/service_stand_ins.h"

namespace {

class FeatureFlagABTestsTest : public gametest::FeatureFlagsFixture {
  protected:
    FeatureFlagABTestsTest() {
        // Haptics settings live in statics that outlast a test, so they are cleared before the
        // services are registered and again in the destructor.
        HapticStorage::destroyInstance();
        HapticsConstants::reset();
        registerGameServices();
    }
    ~FeatureFlagABTestsTest() override {
        GameServices::install(nullptr);
        HapticStorage::destroyInstance();
        HapticsConstants::reset();
    }

    FeatureFlagABTests* addTests() {
        return engine::GameObject::create("ABTests")->addComponent<FeatureFlagABTests>();
    }
    // Lets the simulated analytics server deliver its remote values.
    void deliverRemoteConfig() {
        // Values arrive on a later frame, not during initialize(). The check ends just this helper
        // when it fails; the calling test goes on.
        engine::EventAnalytics::initialize();
        engine.runFrames(2);
        ASSERT_TRUE(engine::EventAnalytics::isRemoteConfigsReady());
    }
};

TEST_F(FeatureFlagABTestsTest, ConvertsSingleDigitsFromZeroToSeven) {
    struct Case {
        const char* text;
        int value;
    };
    // A value must be exactly one character from 0 to 7. Everything else gives -1, including the
    // empty text, "01" with its extra digit and "8" just past the end.
    const Case cases[] = {{"0", 0}, {"7", 7},   {"3", 3},  {"8", -1},
                          {"", -1}, {"01", -1}, {"a", -1}, {"-1", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(FeatureFlagABTests::convert(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(FeatureFlagABTestsTest, AsksTheSdkThenTheRemoteValueThenTheForcedConfiguration) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int expected;
    };
    // A row's expected value shows which source won. An SDK value of 0 counts as a real answer and
    // beats the remote 5. The remote "12" does not convert, so the lookup moves on and finds the
    // forced 3.
    const Case cases[] = {
        {"nothing anywhere", [] {}, -1},
        {"sdk", [] { engine::PublisherSdk::setConfigValue("hint", 6); }, 6},
        {"sdk over remote",
         [] {
             engine::PublisherSdk::setConfigValue("hint", 0);
             engine::EventAnalytics::setRemoteConfigValue("hintAB", "5");
         },
         0},
        {"remote with the suffix", [] { engine::EventAnalytics::setRemoteConfigValue("hintAB", "5"); }, 5},
        {"remote without the suffix is not read",
         [] { engine::EventAnalytics::setRemoteConfigValue("hint", "5"); }, -1},
        {"remote out of range, then forced",
         [] {
             engine::EventAnalytics::setRemoteConfigValue("hintAB", "12");
             ForcedABConfig::forceABConfig("hint=3");
         },
         3},
        {"forced for another test", [] { ForcedABConfig::forceABConfig("level=3"); }, -1},
        {"forced without a value", [] { ForcedABConfig::forceABConfig("hint="); }, -1},
        {"remote read fails", [] { engine::EventAnalytics::setRemoteConfigFailure(true); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Values set by the previous row would otherwise answer this one. The setup runs after the
        // restart and the delivery so that its own values are kept.
        testsupport::restartServiceStandIns();
        settings.store().deleteAll();
        deliverRemoteConfig();
        c.setup();
        // A new component for each row starts without an active test, so isTestActive reflects
        // this lookup alone.
        FeatureFlagABTests* tests = addTests();
        EXPECT_EQ(tests->getConfigValue("hint"), c.expected);
        EXPECT_EQ(tests->isTestActive, c.expected >= 0);
        if (c.expected >= 0) {
            EXPECT_EQ(tests->activeTestKey, "hint");
            EXPECT_EQ(tests->activeTestValue, c.expected);
        }
    }
}

TEST_F(FeatureFlagABTestsTest, AFailedLookupIsLoggedAndAForcedTestWithoutAValueIsNoError) {
    ForcedABConfig::forceABConfig("hint=");
    EXPECT_EQ(addTests()->getConfigValue("hint"), -1);
    // Checked before the failure is provoked, because captured log lines stay and the error would
    // be found here too.
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "Error reading the A/B test value of hint"));
    engine::EventAnalytics::setRemoteConfigFailure(true);
    EXPECT_EQ(addTests()->getConfigValue("hint"), -1);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Error reading the A/B test value of hint"));
}

TEST_F(FeatureFlagABTestsTest, FlagsAreTheOwnRegistryOrTheRunningOne) {
    FeatureFlagABTests* tests = addTests();
    // No registry exists yet, so the result is null and callers have to expect that.
    EXPECT_EQ(tests->flags(), nullptr);
    FeatureFlags* running = startRegistry();
    EXPECT_EQ(tests->flags(), running);
    FeatureFlags* own = engine::GameObject::create("Own")->addComponent<FeatureFlags>();
    // An assigned registry takes precedence over the running one.
    tests->_flags = own;
    EXPECT_EQ(tests->flags(), own);
}

TEST_F(FeatureFlagABTestsTest, FakeGameTestTurnsTheFlagOnAndSavesItForValueOne) {
    FeatureFlags* flags = startRegistry();
    FeatureFlagABTests* tests = addTests();
    // Value 0 leaves both the flag and the analytics dimension untouched; value 1 sets them.
    tests->setSztuczAbTest(0);
    EXPECT_FALSE(flags->fakeGame.enabled());
    EXPECT_EQ(engine::EventAnalytics::customDimension(1), "");
    tests->setSztuczAbTest(1);
    EXPECT_TRUE(flags->fakeGame.enabled());
    EXPECT_EQ(engine::EventAnalytics::customDimension(1), "B");
    quitGame();
    // The default of -1 tells a key that was not written from a saved "off".
    EXPECT_EQ(settings.store().getInt("Config_Flag_fakeGameenabled", -1), 1);
}

TEST_F(FeatureFlagABTestsTest, LevelStructureTestSetsDimensionTwoForValueOne) {
    FeatureFlagABTests* tests = addTests();
    // Value 2 is a valid test value, yet it sets no dimension here.
    tests->setLevelStructureTest(2);
    EXPECT_EQ(engine::EventAnalytics::customDimension(2), "");
    tests->setLevelStructureTest(1);
    EXPECT_EQ(engine::EventAnalytics::customDimension(2), "B");
}

TEST_F(FeatureFlagABTestsTest, UserDimensionWaitsForTheSecondAnalyticsService) {
    FeatureFlagABTests* tests = addTests();
    tests->setUserCustomDimension("cohort", "B");
    // Three seconds without the service must neither lose the request nor deliver it early.
    engine.runSeconds(3, 0.1f);
    EXPECT_TRUE(engine::MobileAnalytics::userAttributes().empty());
    engine::MobileAnalytics::initialize();
    // The waiting request notices the service within 1.1 s. If the attribute were missing, at()
    // would throw and the test would fail.
    engine.runSeconds(1.1f, 0.1f);
    EXPECT_EQ(engine::MobileAnalytics::userAttributes().at("cohort"), "B");
    EXPECT_TRUE(log.contains("Setting user custom dimension cohort = B"));
}

TEST_F(FeatureFlagABTestsTest, HapticsStartWithPresetEightOneFrameLaterUnlessTheDeviceIsLowEnd) {
    struct Case {
        int sdk;
        bool amplitudeControl;
        bool loaded;
    };
    // The device counts as low-end in the last row alone: SDK 29 with amplitude control. The same
    // SDK without it still loads the tuning, as does SDK 33 with it.
    const Case cases[] = {{33, true, true}, {29, false, true}, {29, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdk);
        HapticStorage::destroyInstance();
        // The values loaded for one row would remain for the next, and the last row expects them
        // to be 0.
        HapticsConstants::reset();
        engine::HapticDevice device;
        device.androidSdkVersion = c.sdk;
        device.amplitudeControl = c.amplitudeControl;
        engine::Haptics::setDevice(device);
        FeatureFlagABTests* tests = addTests();
        // The task runs up to its first wait here and loads the preset on a following frame, so
        // the scale is still 0 right after the start.
        tests->startTask(tests->doInitializeHaptics());
        EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0) << "not before the next frame";
        engine.runFrames(2);
        EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, c.loaded ? 0.048f : 0.0f);
        EXPECT_FLOAT_EQ(HapticsConstants::hapticSharpnessRangeScale, c.loaded ? 0.123f : 0.0f);
    }
}

}  // namespace
