/*
 * Gives the game core one adapter that passes its requests on to the ad, audio, haptic and
 * vibration services. The adapter keeps no state and looks up the ad and audio managers at each
 * call, so they may appear after it is installed.
 */
#include "game/services/RegisterGameServices.h"

#include <memory>
#include <utility>

#include "game/core/GameServices.h"
#include "game/services/AdManager.h"
#include "game/services/AudioManager.h"
#include "game/services/HapticStorage.h"
#include "game/services/KestraneApiWrapper.h"
#include "game/services/VibrationManager.h"

namespace {

// Each call goes to the service that owns it.
class SdkAdsAndHaptics : public GameServices {
  public:
    void notifyLevelSkipped(int64_t levelIndex, Action then) override {
        KestraneApiWrapper::notifyLevelSkipped(levelIndex, std::move(then));
    }
    bool requireAdWhenNavigatingToNextLevel() override {
        // Without an ad manager the answer is false, so no ad is required.
        const AdManager* ads = AdManager::Instance();
        return ads && ads->requireAdWhenNavigatingToNextLevel;
    }
    void vibrateFailure() override { VibrationManager::vibrateFailure(); }
    bool isLowEndDevice() override { return VibrationManager::isLowEndDevice(); }
    void selectHapticPreset(int index) override { HapticStorage::Instance().setIndex(index); }
    void playLevelComplete() override {
        if (AudioManager* audio = AudioManager::Instance()) audio->playLevelComplete();
    }
    void vibrateSuccess() override { VibrationManager::vibrateSuccess(); }
    bool showRewardAd(const std::string& placement, engine::Transform* touchedTransform,
                      Action granted) override {
        AdManager* ads = AdManager::Instance();
        if (!ads) return false;
        // The placement arrives as text and is matched exactly, case included, with the enum's
        // registered names. An unknown name returns false without calling `granted`.
        for (const auto& [value, name] : engine::EnumNames<AdManager::RewardAdPlacement>::names())
            if (name == placement)
                return ads->showRewardAd(value, touchedTransform, std::move(granted), nullptr, nullptr);
        return false;
    }
};

}  // namespace

void registerGameServices() {
    // Ownership of the adapter passes to GameServices.
    GameServices::install(std::make_unique<SdkAdsAndHaptics>());
}
