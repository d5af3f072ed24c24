// The ad manager of the self-driven ad stack (adapters and monitors). It answers like AdManager, with
// its own locks (25 s after a rewarded ad, 15 s after an interstitial) and placement list. Nothing in
// the game starts the stack: getAdapter() has no wrapper, so rewarded requests are turned down (the
// ignored listener runs) and interstitials are never shown.
#pragma once

#include <functional>
#include <string>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/services/AdType.h"

class AdAdapterWrapper;
namespace engine {
class Transform;
}

class UnmanagedAdManager : public engine::Behaviour {
    PP_TYPE(UnmanagedAdManager, engine::Behaviour)
  public:
    using Action = std::function<void()>;

    enum class RewardAdPlacement {
        BossFightSkin,
        CharacterSkin,
        SkipLevel,
        Story,
        GemMiniGame,
        SpecialLevel,
        Unknown
    };
    enum class AdAdapterType { None = 0, Kestrane = 1, Mock = 2 };

    // The bubble template (an AdNotReadyFeedback at its root).
    engine::AssetRef<engine::GameObject> adNotReadyFeedback;
    std::string endLevelPlacementName = "EndLevel";
    std::string fallbackPlacementName = "Unknown_RV";
    float startTimestamp = 0;
    float lastAdTimestamp = 0;
    float lastRvTimestamp = 0;
    bool requireAdWhenNavigatingToNextLevel = false;
    bool avoidShowingInterstitialNextTime = false;
    bool unmuteMusicWhenAdHidden = false;
    bool isAdCurrentlyDisplayed = false;
    float rvCooldown = 25;
    float interstitialCooldown = 15;
    int interstitialStartLevel = 3;

    static void describe(engine::TypeBuilder<UnmanagedAdManager>& t) {
        t.field("adNotReadyFeedback", &UnmanagedAdManager::adNotReadyFeedback)
            .field("endLevelPlacementName", &UnmanagedAdManager::endLevelPlacementName)
            .field("fallbackPlacementName", &UnmanagedAdManager::fallbackPlacementName)
            .field("rvCooldown", &UnmanagedAdManager::rvCooldown)
            .field("interstitialCooldown", &UnmanagedAdManager::interstitialCooldown)
            .field("interstitialStartLevel", &UnmanagedAdManager::interstitialStartLevel);
    }

    static UnmanagedAdManager* Instance() { return instance_.get(); }

    // Clears the navigation request; never shows an ad.
    bool showInterstitialAd(bool ignoreAdLock);
    // Runs the ignored listener and answers false.
    bool showRewardAd(RewardAdPlacement placement, engine::Transform* touchedTransform,
                      Action grantedListener, Action closedListener, Action ignoredListener);
    bool showRewardAd(const std::string& placementName, engine::Transform* touchedTransform,
                      Action grantedListener, Action closedListener, Action ignoredListener);
    void showNoAdFeedback(engine::Transform* touchedTransform);
    void handleAdShown(bool isRv);
    void handleAdHidden(bool isRv);

    bool isGameJustStarted() const { return false; }
    bool isAdReady(AdType) const { return false; }
    float getInterstitialCooldown() const { return interstitialCooldown; }
    int getInterstitialStartLevel() const { return interstitialStartLevel; }
    // The stack's wrapper; none, as nothing starts the stack.
    AdAdapterWrapper* getAdapter() const { return nullptr; }

    // A timed AdLock on this object: 25 s after a rewarded ad, 15 s after another.
    void addLock(AdType adType);
    // An active AdLock on this object or below (5 levels).
    bool isLocked() const;
    bool isLockedByRv() const;

    static std::string getPlacementName(RewardAdPlacement placement);

  protected:
    void awake() override { instance_ = this; }
    void start() override;

  private:
    static void dummyClosedListener();
    static inline engine::Handle<UnmanagedAdManager> instance_;
};

PP_ENUM(UnmanagedAdManager::RewardAdPlacement,
        {UnmanagedAdManager::RewardAdPlacement::BossFightSkin, "BossFightSkin"},
        {UnmanagedAdManager::RewardAdPlacement::CharacterSkin, "CharacterSkin"},
        {UnmanagedAdManager::RewardAdPlacement::SkipLevel, "SkipLevel"},
        {UnmanagedAdManager::RewardAdPlacement::Story, "Story"},
        {UnmanagedAdManager::RewardAdPlacement::GemMiniGame, "GemMiniGame"},
        {UnmanagedAdManager::RewardAdPlacement::SpecialLevel, "SpecialLevel"},
        {UnmanagedAdManager::RewardAdPlacement::Unknown, "Unknown"})
