/*
 * Checks which calls the vibration manager lets through to the haptics layer, and when: flags that
 * mute it, cool-downs, delays, device support and its interplay with haptics that follow progress.
 * Haptics records the calls it gets, and the tests compare that record, often after moving the
 * clock with runSeconds. The manager is used through static functions, so its cool-down stamp and
 * hold state are shared by all callers.
 */
#include "game/services/VibrationManager.h"

#include <functional>

#include "engine/haptics/haptics.h"
#include "engine/scene/game_object.h"
#include "game/core/DebugConsole.h"
#include "game/core/Level.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::Haptics;

class VibrationManagerTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        flags->vibration.setEnabled(true);
        runSeconds(1);  // past the start of the shared cool-down stamp
    }

    // A loaded level holding one active progress haptic two levels down. The haptic is enabled where it
    // keeps itself on (a tuning preset selected, continuous haptics on); the flag is put back after.
    HapticBasedOnProgress* loadLevelWithProgressHaptic() {
        engine::GameObject* levelObject = engine::GameObject::create("Level");
        manager->level = levelObject->addComponent<Level>();
        engine::GameObject* holder = engine::GameObject::create("Holder", &levelObject->transform());
        engine::GameObject* hapticObject = engine::GameObject::create("Haptic", &holder->transform());
        HapticStorage::Instance().setIndex(3);
        // Saved and put back because the flag has to be on only while the haptic is being added. A
        // test that leaves continuous vibration off can then still start with an enabled haptic.
        const bool continuous = flags->continuousVibration.enabled();
        flags->continuousVibration.setEnabled(true);
        HapticBasedOnProgress* haptic = hapticObject->addComponent<HapticBasedOnProgress>();
        flags->continuousVibration.setEnabled(continuous);
        // Not an ASSERT: GoogleTest's fatal assertions need a function that returns void, and this
        // one returns the haptic.
        EXPECT_TRUE(haptic->enabled());
        return haptic;
    }
};

TEST_F(VibrationManagerTest, AToastIsNeverHandedToTheConsoleThatShowsNone) {
    auto* console = engine::GameObject::create("DebugConsole")->addComponent<DebugConsole>();
    runSeconds(1);
    VibrationManager::showToast("Haptics reset");
    runSeconds(1);
    EXPECT_EQ(console->lastToastTime, 0) << "no toast was scheduled";
    // A control for the check above: a toast given to the console directly does move
    // lastToastTime, so the zero seen before means that none arrived.
    console->showToast("Haptics reset");
    runSeconds(0.1f);
    EXPECT_GT(console->lastToastTime, 0) << "the console itself still spaces what it is given";
}

TEST_F(VibrationManagerTest, WithVibrationOffNoEntryPointPlaysAnything) {
    flags->vibration.setEnabled(false);
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"vibrate", [] { VibrationManager::vibrate(1); }},
        {"PlayPreset", [] { VibrationManager::playPreset(6); }},
        {"PlayPresetAfterDelay", [] { VibrationManager::playPresetAfterDelay(0.1f, 6); }},
        {"vibrateWithCooldown", [] { VibrationManager::vibrateWithCooldown(4, 0.1f); }},
        {"vibrateWithCooldownAfterDelay",
         [] { VibrationManager::vibrateWithCooldownAfterDelay(4, 0.1f, 0.1f); }},
        {"vibrateRandomImpact", [] { VibrationManager::vibrateRandomImpact(); }},
        {"handleEnemyDied", [] { VibrationManager::handleEnemyDied(); }},
        {"shakeCamera", [] { VibrationManager::shakeCamera(); }},
        {"vibrateSuccess", [] { VibrationManager::vibrateSuccess(); }},
        {"playLightHaptic", [] { VibrationManager::playLightHaptic(); }},
        {"playEmphasis", [] { VibrationManager::playEmphasis(0.5f, 0.5f); }},
    };
    for (const auto& [name, play] : entries) {
        SCOPED_TRACE(name);
        play();
        // Half a second outlasts the 0.1 s delay of the delayed entries, so a play that was merely
        // late would be caught too.
        runSeconds(0.5f);
        EXPECT_TRUE(Haptics::calls().empty());
    }
}

TEST_F(VibrationManagerTest, TurningVibrationOffSilencesAPlayAlreadyScheduled) {
    VibrationManager::playPresetAfterDelay(0.25f, 5);
    VibrationManager::vibrateWithCooldownAfterDelay(4, 0.25f, 0.1f);
    // Switched off after both plays were scheduled 0.25 s ahead, so the flag has to count when the
    // delay ends and not only when the call is made.
    flags->vibration.setEnabled(false);
    runSeconds(1);
    EXPECT_TRUE(Haptics::calls().empty());
}

TEST_F(VibrationManagerTest, OnePresetOperationsPlayTheirPreset) {
    const std::pair<void (*)(), const char*> cases[] = {
        {&VibrationManager::vibrateGuidePointImpact, "Preset(LightImpact)"},
        {&VibrationManager::vibrateGuidePointBrushedImpact, "Preset(Selection)"},
        {&VibrationManager::vibrateLightImpact, "Preset(LightImpact)"},
        {&VibrationManager::vibrateMediumImpact, "Preset(MediumImpact)"},
        {&VibrationManager::vibrateRigidImpact, "Preset(RigidImpact)"},
        {&VibrationManager::vibrateSelection, "Preset(Selection)"},
        {&VibrationManager::vibrateSuccess, "Preset(Success)"},
        {&VibrationManager::vibrateFailure, "Preset(Failure)"},
        {&VibrationManager::vibrateWarning, "Preset(Warning)"},
        {&VibrationManager::vibrateHeavy, "Preset(HeavyImpact)"},
        {&VibrationManager::playLightHaptic, "Preset(LightImpact)"},
        {&VibrationManager::playMediumHaptic, "Preset(MediumImpact)"},
        {&VibrationManager::playRigidHaptic, "Preset(RigidImpact)"},
        {&VibrationManager::playSoftHaptic, "Preset(SoftImpact)"},
        {&VibrationManager::playSelectionHaptic, "Preset(Selection)"},
        {&VibrationManager::shakeCamera, "Preset(RigidImpact)"},
    };
    for (const auto& [play, expected] : cases) {
        SCOPED_TRACE(expected);
        // The whole record is compared, so the previous case's call has to go first. No time
        // passes between play and check: with the flags as the fixture leaves them, even the
        // strong presets play at once.
        Haptics::clearCalls();
        play();
        EXPECT_EQ(hapticTexts(), std::vector<std::string>{expected});
    }
}

TEST_F(VibrationManagerTest, RandomAndEnemyImpactsDrawFromTheirPresets) {
    for (int i = 0; i < 40; ++i) {
        VibrationManager::vibrateRandomImpact();
        VibrationManager::handleEnemyDied();
    }
    // Fatal, since the loop below indexes the record. Each round adds a random impact and then an
    // enemy one, so i = 3 left entries 6 and 7. The draw varies, so the test checks that results
    // stay within each set, not that every preset turns up.
    ASSERT_EQ(Haptics::calls().size(), 80u);
    for (size_t i = 0; i < 80; i += 2) {
        const engine::HapticPreset random = Haptics::calls()[i].preset;
        const engine::HapticPreset enemy = Haptics::calls()[i + 1].preset;
        EXPECT_TRUE(random == engine::HapticPreset::LightImpact ||
                    random == engine::HapticPreset::MediumImpact ||
                    random == engine::HapticPreset::RigidImpact);
        EXPECT_TRUE(enemy == engine::HapticPreset::MediumImpact ||
                    enemy == engine::HapticPreset::HeavyImpact || enemy == engine::HapticPreset::RigidImpact);
    }
}

TEST_F(VibrationManagerTest, CooldownIsSharedByEveryCaller) {
    VibrationManager::vibrateWithCooldown(4, 0.5f);
    runSeconds(0.3f);
    // At 0.3 s both calls fall inside the 0.5 s and are dropped. At 0.6 s the next one passes, as
    // the stamp still dates from the first play; had the dropped calls moved it, only 0.3 s would
    // have gone by.
    VibrationManager::vibrateWithCooldown(4, 0.5f);
    VibrationManager::vibrateWithCooldown(7, 0.5f);  // another caller, same stamp
    EXPECT_EQ(hapticTexts(), std::vector<std::string>{"Preset(LightImpact)"});
    runSeconds(0.3f);
    VibrationManager::vibrateWithCooldown(7, 0.5f);
    EXPECT_EQ(hapticTexts(), (std::vector<std::string>{"Preset(LightImpact)", "Preset(RigidImpact)"}));
}

TEST_F(VibrationManagerTest, DelayedCooldownVibrationWaitsItsDelay) {
    VibrationManager::vibrateWithCooldownAfterDelay(5, 0.25f, 0.1f);
    runSeconds(0.2f);
    EXPECT_TRUE(Haptics::calls().empty());
    runSeconds(0.1f);
    EXPECT_EQ(hapticTexts(), std::vector<std::string>{"Preset(MediumImpact)"});
}

TEST_F(VibrationManagerTest, HapticsCountAsSupportedUntilTheFirstPresetPlays) {
    engine::HapticDevice device;
    device.androidSdkVersion = 25;
    Haptics::setDevice(device);
    EXPECT_TRUE(VibrationManager::isHapticsSupported());
    // This first preset goes through even on an SDK 25 device because support is assumed until the
    // haptic engine is initialized. Playing it sets hapticEngineInitialized; from then on the
    // device's properties decide, and the second vibrate adds no call.
    VibrationManager::vibrate(0);
    EXPECT_TRUE(VibrationManager::hapticEngineInitialized);
    EXPECT_FALSE(VibrationManager::isHapticsSupported());
    VibrationManager::vibrate(0);
    EXPECT_EQ(Haptics::calls().size(), 1u) << "vibrate asks for support first";
}

TEST_F(VibrationManagerTest, SupportNeedsAdvancedRequirementsARecentSdkAndASupportedVersion) {
    struct Case {
        int sdk;
        bool advanced, versionSupported, supported;
    };
    // The first row meets all three conditions and each later row breaks one; 25 is just below the
    // accepted 26.
    const Case cases[] = {
        {26, true, true, true}, {25, true, true, false}, {33, false, true, false}, {33, true, false, false}};
    // Has to come before the loop: until a preset has played, support is reported as true whatever
    // the device, and the three rows expecting false would fail.
    VibrationManager::vibrate(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdk);
        engine::HapticDevice device;
        device.androidSdkVersion = c.sdk;
        device.meetsAdvancedRequirements = c.advanced;
        device.versionSupported = c.versionSupported;
        Haptics::setDevice(device);
        EXPECT_EQ(VibrationManager::isHapticsSupported(), c.supported);
    }
}

TEST_F(VibrationManagerTest, LowEndDevicesAreOldSdksWithAmplitudeControlOrFailedQueries) {
    struct Case {
        int sdk;
        bool amplitudeControl, queryFails, lowEnd;
    };
    // SDK 30 counts as old and 31 does not, and an old SDK is low end only together with amplitude
    // control. In the last row the amplitude query fails: the device is reported as low end and
    // the exception is logged, not thrown to the caller.
    const Case cases[] = {{30, true, false, true},
                          {30, false, false, false},
                          {31, true, false, false},
                          {33, false, false, false},
                          {30, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sdk << " " << c.amplitudeControl << " " << c.queryFails);
        engine::HapticDevice device;
        device.androidSdkVersion = c.sdk;
        device.amplitudeControl = c.amplitudeControl;
        device.amplitudeQueryFails = c.queryFails;
        Haptics::setDevice(device);
        log.clear();
        EXPECT_EQ(VibrationManager::isLowEndDevice(), c.lowEnd);
        EXPECT_EQ(log.containsLevel(engine::LogLevel::Exception, "Haptics device query failed"),
                  c.queryFails);
    }
}

TEST_F(VibrationManagerTest, StrongPresetSwitchesProgressHapticsOffAndWaitsTheDelayWhileHeld) {
    flags->continuousVibration.setEnabled(true);
    flags->delayHaptics.setEnabled(true);
    HapticBasedOnProgress* progress = loadLevelWithProgressHaptic();

    VibrationManager::vibrateLightImpact();
    EXPECT_TRUE(progress->enabled()) << "light impact is not strong";
    EXPECT_EQ(hapticTexts(), std::vector<std::string>{"Preset(LightImpact)"});

    Haptics::clearCalls();
    // A medium impact counts as strong: it switches the progress haptic off and, with both flags
    // on, starts a hold instead of playing.
    VibrationManager::vibrateMediumImpact();
    EXPECT_FALSE(progress->enabled());
    EXPECT_TRUE(VibrationManager::isDelayingHaptics);
    VibrationManager::vibrateSelection();  // held as well while the hold lasts
    runSeconds(0.09f);
    EXPECT_TRUE(Haptics::calls().empty());
    // The hold ends between 0.09 s and 0.12 s after the medium impact, and the held presets then
    // play in the order they were asked for.
    runSeconds(0.03f);
    EXPECT_EQ(hapticTexts(), (std::vector<std::string>{"Preset(MediumImpact)", "Preset(Selection)"}));
    EXPECT_FALSE(VibrationManager::isDelayingHaptics);
    VibrationManager::vibrateSelection();
    EXPECT_EQ(Haptics::calls().size(), 3u);
}

TEST_F(VibrationManagerTest, StrongPresetRightAfterAProgressHapticWaitsWithoutAHold) {
    flags->continuousVibration.setEnabled(true);
    HapticBasedOnProgress* progress = loadLevelWithProgressHaptic();
    // Stands in for a progress haptic that played just now, which makes the heavy impact wait
    // between 0.125 s and 0.175 s. This test does not turn delayHaptics on, and no hold starts.
    HapticBasedOnProgress::lastTimestamp = engine::Time::time();
    VibrationManager::vibrateHeavy();
    EXPECT_FALSE(progress->enabled());
    EXPECT_FALSE(VibrationManager::isDelayingHaptics);
    runSeconds(0.125f);
    EXPECT_TRUE(Haptics::calls().empty());
    runSeconds(0.05f);
    EXPECT_EQ(hapticTexts(), std::vector<std::string>{"Preset(HeavyImpact)"});
}

TEST_F(VibrationManagerTest, WithoutContinuousVibrationProgressHapticsAreLeftAlone) {
    HapticBasedOnProgress* progress = loadLevelWithProgressHaptic();
    // The helper has put the continuous vibration flag back to off, so the strong preset neither
    // touches the progress haptic nor waits.
    VibrationManager::vibrateHeavy();
    EXPECT_TRUE(progress->enabled());
    EXPECT_EQ(hapticTexts(), std::vector<std::string>{"Preset(HeavyImpact)"});
}

TEST_F(VibrationManagerTest, DisablingProgressHapticsNeedsALoadedLevelWithActiveOnes) {
    EXPECT_FALSE(VibrationManager::disableAllHapticsBasedOnProgress()) << "no level";
    HapticBasedOnProgress* progress = loadLevelWithProgressHaptic();
    // True means that something was switched off. The haptic sits two levels below the level
    // object, so the search has to go deeper than direct children.
    EXPECT_TRUE(VibrationManager::disableAllHapticsBasedOnProgress());
    EXPECT_FALSE(progress->enabled());
    EXPECT_FALSE(VibrationManager::disableAllHapticsBasedOnProgress()) << "none active any more";
}

TEST_F(VibrationManagerTest, AdsStopAndRestartTheHapticEngineOnlyWithContinuousVibration) {
    // With the flag off this pair leaves the record empty, so the final comparison holds just the
    // second pair's calls: Stop and Release before the ad, Initialize after it.
    VibrationManager::stopAllHapticsBeforeShowingAd();
    VibrationManager::restartHapticsAfterShowingAd();
    EXPECT_TRUE(Haptics::calls().empty());
    flags->continuousVibration.setEnabled(true);
    VibrationManager::stopAllHapticsBeforeShowingAd();
    EXPECT_FALSE(Haptics::isInitialized());
    VibrationManager::restartHapticsAfterShowingAd();
    EXPECT_EQ(hapticTexts(), (std::vector<std::string>{"Stop()", "Release()", "Initialize()"}));
}

TEST_F(VibrationManagerTest, EmphasisPlaysThroughThePackageWhileVibrationIsOn) {
    // Two different values, so that swapped arguments would show in the text.
    VibrationManager::playEmphasis(0.5f, 0.25f);
    EXPECT_EQ(hapticTexts(), std::vector<std::string>{"Emphasis(0.5, 0.25)"});
}

}  // namespace
