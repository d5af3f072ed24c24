// Every vibration of the game: a static facade over the haptics package that plays its presets (numbered
// as engine::HapticPreset: 0 selection, 1 success, 2 warning, 3 failure, 4 light, 5 medium, 6 heavy,
// 7 rigid, 8 soft impact; 5 and above are "strong").
//
// The player's vibration option (the `vibration` feature flag) silences everything: it is read at the
// moment a preset or an emphasis would play, so a vibration scheduled before the player turned the option
// off does not play either.
//
// With `continuousVibration` on, a strong preset switches off the level's progress haptics; when one of
// them has just played, the preset waits a short delay (0.1 s with `delayHaptics`, else 0.15 s), and with
// `delayHaptics` every preset waits that delay while the hold lasts. Delayed plays are tasks of the game
// controller and are dropped with it.
#pragma once

#include <string>

#include "engine/scene/component.h"

class VibrationManager : public engine::Behaviour {
    PP_TYPE(VibrationManager, engine::Behaviour)
  public:
    // Game time of the last vibrateWithCooldown that played; one stamp for all callers.
    static inline float lastCooledDownVibrationTime = 0;
    // Set once a preset has played; until then haptics count as supported.
    static inline bool hapticEngineInitialized = false;
    // While set, every preset plays after the current delay.
    static inline bool isDelayingHaptics = false;

    static bool isVibrationEnabled();
    static bool isHapticsSupported();
    static int getAndroidSDKVersion();
    // Not from SDK 31 on; below it, exactly when the device reports amplitude control. A failed query
    // counts as low-end.
    static bool isLowEndDevice();

    static void playPreset(int preset);
    // Plays the preset through the package after `delay` seconds of game time, if vibration is still on.
    static void playPresetAfterDelay(float delay, int preset);

    static void vibrate(int type);
    static void vibrateWithCooldown(int type, float cooldown);
    static void vibrateWithCooldownAfterDelay(int type, float delay, float cooldown);
    static void vibrateRandomImpact();
    static void handleEnemyDied();
    // Plays rigid impact; there is no camera shake object.
    static void shakeCamera();
    // Disables the active progress haptics of the loaded level (20 levels deep); whether there was any.
    static bool disableAllHapticsBasedOnProgress();
    static void stopAllHaptics() {}
    // Shows `message` as a toast of the keyboard console when the console allows toasts (it never does).
    static void showToast(const std::string& message);
    static void stopAllHapticsBeforeShowingAd();
    static void restartHapticsAfterShowingAd();

    // One parametric emphasis (amplitude and frequency 0..1), for the movement-driven haptics.
    static void playEmphasis(float amplitude, float frequency);

    static void vibrateGuidePointImpact();
    static void vibrateGuidePointBrushedImpact();
    static void vibrateLightImpact();
    static void vibrateMediumImpact();
    static void vibrateRigidImpact();
    static void vibrateSelection();
    static void vibrateSuccess();
    static void vibrateFailure();
    static void vibrateWarning();
    static void vibrateHeavy();
    static void playLightHaptic();
    static void playMediumHaptic();
    static void playRigidHaptic();
    static void playSoftHaptic();
    static void playSelectionHaptic();

    // The start values of the static state; for tests.
    static void reset();

  private:
    static void playNow(int preset);
    static void playIfEnabled(int preset);
};
