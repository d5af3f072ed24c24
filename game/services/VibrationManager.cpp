/*
 * Routes vibration requests through option, support and cooldown checks to the haptics package.
 * The named helpers check only the player's option, while the vibrate calls also ask for device
 * support; both lead to playPreset, which plays at once or hands the preset to the game manager as
 * a delayed action. A delayed preset ends in playNow, which reads the option again but ignores the
 * hold. The cooldown stamp, the hold and the initialized flag are static, so one caller's
 * vibration affects the next caller's.
 */
#include "game/services/VibrationManager.h"

#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/core/DebugConsole.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/services/HapticBasedOnProgress.h"
#include "game/util/RandomUtils.h"
#include "game/util/TransformUtils.h"

namespace {

using engine::HapticPreset;

// Presets are compared by number, so this relies on the order of the enum: medium, heavy, rigid
// and soft count as strong, light does not.
constexpr int kFirstStrongPreset = int(HapticPreset::MediumImpact);

// Without a FeatureFlags instance each flag reads as off, which also silences vibration.
bool flagOn(FeatureFlag FeatureFlags::*flag) {
    FeatureFlags* flags = FeatureFlags::Instance();
    return flags && (flags->*flag).enabled();
}

// Without a game manager the action is dropped with a warning, not run at once.
void afterDelay(float delay, std::function<void()> action) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->executeActionAfterDelay(delay, std::move(action));
    } else {
        engine::Log::warning("VibrationManager: no game manager to run a delayed vibration");
    }
}

}  // namespace

bool VibrationManager::isVibrationEnabled() {
    return flagOn(&FeatureFlags::vibration);
}

bool VibrationManager::isHapticsSupported() {
    // Until a preset has gone through playPreset the device is not asked, so a first vibrate call
    // gets past this check. Afterwards SDK 26 or higher is needed along with both package checks.
    if (!hapticEngineInitialized) return true;
    return engine::Haptics::deviceMeetsAdvancedRequirements() && getAndroidSDKVersion() > 25 &&
           engine::Haptics::isVersionSupported();
}

int VibrationManager::getAndroidSDKVersion() {
    return engine::Haptics::androidSdkVersion();
}

bool VibrationManager::isLowEndDevice() {
    // Both queries stand inside the try, so a standard exception from either is logged and
    // answered with true.
    try {
        if (getAndroidSDKVersion() >= 31) return false;
        return engine::Haptics::hasAmplitudeControl();
    } catch (const std::exception& e) {
        engine::Log::exception(e);
        return true;
    }
}

void VibrationManager::playNow(int preset) {
    if (!isVibrationEnabled()) return;
    engine::Haptics::playPreset(preset);
}

void VibrationManager::playIfEnabled(int preset) {
    if (isVibrationEnabled()) playPreset(preset);
}

void VibrationManager::showToast(const std::string& message) {
    if (!DebugConsole::canShowToast()) return;
    if (DebugConsole* console = DebugConsole::Instance()) console->showToast(message);
}

void VibrationManager::playPreset(int preset) {
    // The player's option comes first: with vibration off nothing is switched, held or played.
    if (!isVibrationEnabled()) return;
    // This value matters when continuousVibration is turned off while a hold is still running: the
    // preset then waits 0.15 s.
    float delay = 0.15f;
    if (flagOn(&FeatureFlags::continuousVibration)) {
        const bool delayHaptics = flagOn(&FeatureFlags::delayHaptics);
        delay = delayHaptics ? 0.1f : 0.15f;
        // The order of the tests matters: the right-hand call disables the progress haptics, so it
        // must not run for a weak preset.
        if (preset >= kFirstStrongPreset && disableAllHapticsBasedOnProgress()) {
            if (delayHaptics) {
                // The game manager exists here, since the call above returns true only for a level
                // obtained from it, so the action that ends the hold can be scheduled.
                isDelayingHaptics = true;
                afterDelay(delay, [] { isDelayingHaptics = false; });
            }
            // With delayHaptics on and a progress haptic at 5.00, a strong preset at 5.05 is
            // scheduled for 5.15. One at 5.12 gets past this test, but the hold just set still
            // delays it to 5.22. With delayHaptics off and no hold left, a gap of 0.15 or more
            // plays at once.
            if (engine::Time::time() - HapticBasedOnProgress::lastTimestamp < delay) {
                stopAllHaptics();
                playPresetAfterDelay(delay, preset);
                return;
            }
        }
    }
    if (isDelayingHaptics)
        playPresetAfterDelay(delay, preset);
    else
        playNow(preset);
    // Also reached when the preset was only scheduled by the hold, but not after the early returns
    // above. From here on isHapticsSupported asks the device.
    hapticEngineInitialized = true;
}

void VibrationManager::playPresetAfterDelay(float delay, int preset) {
    // Calls playNow instead of playPreset, so a delayed preset is not held and scheduled a second
    // time.
    afterDelay(delay, [preset] { playNow(preset); });
}

void VibrationManager::vibrate(int type) {
    if (isHapticsSupported()) playPreset(type);
}

void VibrationManager::vibrateWithCooldown(int type, float cooldown) {
    if (!isVibrationEnabled() || !isHapticsSupported()) return;
    const float now = engine::Time::time();
    // Refused calls leave the stamp unchanged. As the stamp is shared, with a cooldown of 0.25 a
    // play at 8.0 drops another component's call at 8.2, while one at 8.3 gets through.
    if (now - lastCooledDownVibrationTime > cooldown) {
        lastCooledDownVibrationTime = now;
        playPreset(type);
    }
}

void VibrationManager::vibrateWithCooldownAfterDelay(int type, float delay, float cooldown) {
    // The cooldown is tested when the delay ends, so a play during the wait can cause this one to
    // be dropped.
    afterDelay(delay, [type, cooldown] { vibrateWithCooldown(type, cooldown); });
}

void VibrationManager::vibrateRandomImpact() {
    static constexpr HapticPreset kImpacts[] = {HapticPreset::LightImpact, HapticPreset::MediumImpact,
                                                HapticPreset::RigidImpact};
    if (!isVibrationEnabled()) return;
    // The bound 3 is the length of the array and has to change with it.
    playPreset(int(kImpacts[RandomUtils::getRange(0, 3)]));
}

void VibrationManager::handleEnemyDied() {
    // With a fair coin, medium comes half the time, and heavy and rigid a quarter each.
    if (RandomUtils::coinToss())
        playPreset(int(HapticPreset::MediumImpact));
    else
        playPreset(int(RandomUtils::coinToss() ? HapticPreset::HeavyImpact : HapticPreset::RigidImpact));
}

void VibrationManager::shakeCamera() {
    playIfEnabled(int(HapticPreset::RigidImpact));
}

bool VibrationManager::disableAllHapticsBasedOnProgress() {
    GameManager* manager = GameManager::Instance();
    Level* level = manager ? manager->level.get() : nullptr;
    // Without a level the answer is false, so playPreset starts no hold and does not look at the
    // last progress haptic.
    if (!level) return false;
    std::vector<HapticBasedOnProgress*> haptics;
    TransformUtils::findAll(&level->transform(), haptics, 20);
    for (HapticBasedOnProgress* haptic : haptics)
        haptic->setEnabled(false);
    return !haptics.empty();
}

void VibrationManager::stopAllHapticsBeforeShowingAd() {
    // Pairs with restartHapticsAfterShowingAd, which initializes again what is released here; each
    // reads the flag when it is called.
    if (!flagOn(&FeatureFlags::continuousVibration)) return;
    engine::Haptics::stop();
    engine::Haptics::release();
}

void VibrationManager::restartHapticsAfterShowingAd() {
    if (flagOn(&FeatureFlags::continuousVibration)) engine::Haptics::initialize();
}

void VibrationManager::playEmphasis(float amplitude, float frequency) {
    // Goes past playPreset: an emphasis is not held, leaves the progress haptics enabled and does
    // not set hapticEngineInitialized.
    if (isVibrationEnabled()) engine::Haptics::playEmphasis(amplitude, frequency);
}

// This wrapper and those down to playSelectionHaptic differ only in their preset. They check the
// player's option, but neither device support nor a cooldown.
void VibrationManager::vibrateGuidePointImpact() {
    playIfEnabled(int(HapticPreset::LightImpact));
}
void VibrationManager::vibrateGuidePointBrushedImpact() {
    playIfEnabled(int(HapticPreset::Selection));
}
void VibrationManager::vibrateLightImpact() {
    playIfEnabled(int(HapticPreset::LightImpact));
}
void VibrationManager::vibrateMediumImpact() {
    playIfEnabled(int(HapticPreset::MediumImpact));
}
void VibrationManager::vibrateRigidImpact() {
    playIfEnabled(int(HapticPreset::RigidImpact));
}
void VibrationManager::vibrateSelection() {
    playIfEnabled(int(HapticPreset::Selection));
}
void VibrationManager::vibrateSuccess() {
    playIfEnabled(int(HapticPreset::Success));
}
void VibrationManager::vibrateFailure() {
    playIfEnabled(int(HapticPreset::Failure));
}
void VibrationManager::vibrateWarning() {
    playIfEnabled(int(HapticPreset::Warning));
}
void VibrationManager::vibrateHeavy() {
    playIfEnabled(int(HapticPreset::HeavyImpact));
}
void VibrationManager::playLightHaptic() {
    playIfEnabled(int(HapticPreset::LightImpact));
}
void VibrationManager::playMediumHaptic() {
    playIfEnabled(int(HapticPreset::MediumImpact));
}
void VibrationManager::playRigidHaptic() {
    playIfEnabled(int(HapticPreset::RigidImpact));
}
// Soft impact counts as strong by its number, so with continuousVibration on it switches off the
// progress haptics too.
void VibrationManager::playSoftHaptic() {
    playIfEnabled(int(HapticPreset::SoftImpact));
}
void VibrationManager::playSelectionHaptic() {
    playIfEnabled(int(HapticPreset::Selection));
}

// Actions already scheduled are not cancelled and may still play or end a hold afterwards.
void VibrationManager::reset() {
    lastCooledDownVibrationTime = 0;
    hapticEngineInitialized = false;
    isDelayingHaptics = false;
}

PP_TYPE_IMPL(VibrationManager)
