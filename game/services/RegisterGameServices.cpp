#include "game/services/RegisterGameServices.h"

#include <memory>
#include <utility>

#include "game/core/GameServices.h"
#include "game/services/AdManager.h"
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
        const AdManager* ads = AdManager::Instance();
        return ads && ads->requireAdWhenNavigatingToNextLevel;
    }
    void vibrateFailure() override { VibrationManager::vibrateFailure(); }
    bool isLowEndDevice() override { return VibrationManager::isLowEndDevice(); }
    void selectHapticPreset(int index) override { HapticStorage::Instance().setIndex(index); }
};

}  // namespace

void registerGameServices() {
    GameServices::install(std::make_unique<SdkAdsAndHaptics>());
}
