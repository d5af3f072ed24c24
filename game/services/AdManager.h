// The game's ad service, one per game, reached through AdManager::Instance().
//
// The publisher's SDK shows ads by itself; this manager answers the game's rewarded-video requests (with
// the `noRvs` feature flag the reward is granted on the next frame, otherwise the ad-not-ready bubble
// rises at the touched button and the request is turned down), hears from KestraneManagedAds when an ad
// is shown and hidden (each adds a timed AdLock: 30 s after a rewarded ad, 20 s after an interstitial;
// haptics pause around the ad and the audio comes back afterwards), and answers the ad time rules.
// Time stamps count unscaled seconds; delayed reward callbacks and the locks' ends count game time.
#pragma once

#include <functional>
#include <string>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/services/AdType.h"
#include "game/services/KestraneManagedAds.h"

class AdManager : public engine::Behaviour {
    PP_TYPE(AdManager, engine::Behaviour)
  public:
    using Action = std::function<void()>;

    // Placements of rewarded-video requests; a placement's name is its enumerator's name.
    enum class RewardAdPlacement {
        Unknown,
        Power_Move,
        Unlock_Skin,
        Claim_New_Skin,
        Skip_Level,
        Revive_RV,
        End_Level_Winning,
        Story_Tab_RV,
        Story_Milestone,
        Story_Continue,
        Story_Reward,
        Story_Premium,
        Idle_Vehicle,
        Idle_Cash,
        Idle_SoccerFight,
        RefillLives,
        RefillSkipIts,
    };

    static constexpr float kGameJustStartedSeconds = 15;
    static constexpr float kVeryLongSinceLastAdSeconds = 45;
    static constexpr float kVeryVeryLongSinceLastAdSeconds = 50;

    // The bubble template (an AdNotReadyFeedback at its root).
    engine::AssetRef<engine::GameObject> adNotReadyFeedback;
    std::string endLevelPlacementName = "EndLevel";
    std::string fallbackPlacementName = "Unknown_RV";
    float startTimestamp = 0;
    bool requireAdWhenNavigatingToNextLevel = false;
    bool avoidShowingInterstitialNextTime = false;
    bool isAdCurrentlyDisplayed = false;
    engine::Handle<KestraneManagedAds> managedAds;
    bool unmuteMusicWhenAdHidden = false;
    bool volumeSaved = false;
    float volumeSavedBeforeAdShown = 0;
    engine::TweenHandle pauseAudioTween;
    float rvCooldown = 30;
    float interstitialCooldown = 20;
    float lastAdTimestamp = 0;
    float lastRvTimestamp = 0;

    static void describe(engine::TypeBuilder<AdManager>& t) {
        t.field("adNotReadyFeedback", &AdManager::adNotReadyFeedback)
            .field("endLevelPlacementName", &AdManager::endLevelPlacementName)
            .field("fallbackPlacementName", &AdManager::fallbackPlacementName)
            .field("managedAds", &AdManager::managedAds)
            .field("rvCooldown", &AdManager::rvCooldown)
            .field("interstitialCooldown", &AdManager::interstitialCooldown);
    }

    // The manager that woke last; none before or once it is destroyed.
    static AdManager* Instance() { return instance_.get(); }

    // The game's one entry for rewarded videos; any listener and the transform may be none. True when the
    // reward will be granted (on a following frame), false when the request is turned down (the ignored
    // listener has then run).
    bool showRewardAd(RewardAdPlacement placement, engine::Transform* touchedTransform,
                      Action grantedListener, Action closedListener, Action ignoredListener);
    // Always false: the SDK shows interstitials by itself.
    bool showInterstitialAd(bool ignoreAdLock);
    void handleAdShown(bool isRv);
    void handleAdHidden(bool isRv);

    // An AdLock exists on this object or below (5 levels, active ones).
    bool isLocked() const;
    bool isGameJustStarted() const;
    bool hasItBeenVeryLongSinceLastAd() const;
    bool hasItBeenVeryVeryLongSinceLastAd() const;
    bool isRequireAdWhenNavigatingToNextLevel() const;
    // Asks for an ad on the next navigation unless a lock lasts more than 10 s more.
    void requireAdWhenNavigatingToNextLevelIfLockExpiresSoon();

    // Read-outs of the ad debug screen.
    float getInterstitialCooldown() const { return 0; }
    float getInterstitialElapsed() const { return 0; }
    float getNoTouchCooldown() const { return 0; }
    float getNoTouchElapsed() const { return 0; }
    int getInterstitialStartLevel() const { return 0; }
    bool isPlaytime() const { return false; }
    bool isAdReady(AdType adType) const;

    static std::string getPlacementName(RewardAdPlacement placement);

  protected:
    void awake() override { instance_ = this; }
    void start() override;

  private:
    bool showRewardAd(const std::string& placementName, engine::Transform* touchedTransform,
                      Action grantedListener, Action closedListener, Action ignoredListener);
    void showNoAdFeedback(engine::Transform* touchedTransform);
    void addLock(AdType adType);
    void stampAdEvent(bool isRv);
    static void dummyClosedListener();
    engine::Task doCallbackAfterDelay(Action callback, float delay);

    static inline engine::Handle<AdManager> instance_;
};

PP_ENUM(AdManager::RewardAdPlacement, {AdManager::RewardAdPlacement::Unknown, "Unknown"},
        {AdManager::RewardAdPlacement::Power_Move, "Power_Move"},
        {AdManager::RewardAdPlacement::Unlock_Skin, "Unlock_Skin"},
        {AdManager::RewardAdPlacement::Claim_New_Skin, "Claim_New_Skin"},
        {AdManager::RewardAdPlacement::Skip_Level, "Skip_Level"},
        {AdManager::RewardAdPlacement::Revive_RV, "Revive_RV"},
        {AdManager::RewardAdPlacement::End_Level_Winning, "End_Level_Winning"},
        {AdManager::RewardAdPlacement::Story_Tab_RV, "Story_Tab_RV"},
        {AdManager::RewardAdPlacement::Story_Milestone, "Story_Milestone"},
        {AdManager::RewardAdPlacement::Story_Continue, "Story_Continue"},
        {AdManager::RewardAdPlacement::Story_Reward, "Story_Reward"},
        {AdManager::RewardAdPlacement::Story_Premium, "Story_Premium"},
        {AdManager::RewardAdPlacement::Idle_Vehicle, "Idle_Vehicle"},
        {AdManager::RewardAdPlacement::Idle_Cash, "Idle_Cash"},
        {AdManager::RewardAdPlacement::Idle_SoccerFight, "Idle_SoccerFight"},
        {AdManager::RewardAdPlacement::RefillLives, "RefillLives"},
        {AdManager::RewardAdPlacement::RefillSkipIts, "RefillSkipIts"})
