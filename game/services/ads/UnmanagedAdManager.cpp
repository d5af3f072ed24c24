/*
 * Turns down ad requests, keeps cooldown locks as AdLock components on its own object, and pauses
 * or resumes haptics and music around an ad. Reward requests by placement are converted to a name
 * and passed to the overload taking a string, which gives the answer. Monitors call addLock when
 * an interstitial closes or a reward is granted.
 */
#include "game/services/ads/UnmanagedAdManager.h"

#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/FeatureFlags.h"
#include "game/services/AdLock.h"
#include "game/services/AudioManager.h"
#include "game/services/VibrationManager.h"
#include "game/services/ads/AdState.h"
#include "game/util/TransformUtils.h"

void UnmanagedAdManager::start() {
    startTimestamp = engine::Time::unscaledTime();
}

std::string UnmanagedAdManager::getPlacementName(RewardAdPlacement placement) {
    return adEnumName(placement);
}

void UnmanagedAdManager::dummyClosedListener() {
    engine::Log::info("Dummy closed listener called");
}

bool UnmanagedAdManager::showInterstitialAd(bool) {
    requireAdWhenNavigatingToNextLevel = false;
    return false;
}

bool UnmanagedAdManager::showRewardAd(RewardAdPlacement placement, engine::Transform* touchedTransform,
                                      Action grantedListener, Action closedListener, Action ignoredListener) {
    std::string name = getPlacementName(placement);
    // The fallback covers values outside the enumeration only; the Unknown placement has the name
    // "Unknown" and keeps it.
    if (name.empty()) name = fallbackPlacementName;
    if (!closedListener) closedListener = &UnmanagedAdManager::dummyClosedListener;
    return showRewardAd(name, touchedTransform, std::move(grantedListener), std::move(closedListener),
                        std::move(ignoredListener));
}

bool UnmanagedAdManager::showRewardAd(const std::string&, engine::Transform*, Action, Action,
                                      Action ignoredListener) {
    if (ignoredListener) ignoredListener();
    return false;
}

void UnmanagedAdManager::showNoAdFeedback(engine::Transform* touchedTransform) {
    // Without a touched transform or a bubble template, no feedback appears.
    if (!touchedTransform) return;
    engine::GameObject* bubble = adNotReadyFeedback.get();
    if (!bubble) return;
    engine::instantiate(*bubble, engine::Vector3{0, 0, 0}, engine::Quaternion::identity(), touchedTransform);
}

void UnmanagedAdManager::handleAdShown(bool) {
    FeatureFlags* flags = FeatureFlags::Instance();
    if (flags && flags->continuousVibration.enabled()) VibrationManager::stopAllHapticsBeforeShowingAd();
}

void UnmanagedAdManager::handleAdHidden(bool) {
    isAdCurrentlyDisplayed = false;
    // The flag is cleared as it is used, so music is unmuted once per request and a mute from
    // elsewhere is left alone.
    if (unmuteMusicWhenAdHidden) {
        unmuteMusicWhenAdHidden = false;
        if (AudioManager* audio = AudioManager::Instance()) audio->setMuted(false);
    }
    VibrationManager::restartHapticsAfterShowingAd();
}

void UnmanagedAdManager::addLock(AdType adType) {
    // Any type other than Rv gets the interstitial cooldown, a banner included. Both values are
    // described fields, so content can replace the defaults of 25 and 15.
    const float life = adType == AdType::Rv ? rvCooldown : interstitialCooldown;
    engine::Log::info(adEnumName(adType) + "Ad -> Adding Ad lock for delay: " + engine::invariant(life));
    // Each call adds a separate lock and does not extend an existing one.
    auto* lock = gameObject().addComponent<AdLock>();
    lock->life = life;
}

bool UnmanagedAdManager::isLocked() const {
    return TransformUtils::find<AdLock>(&transform(), 5) != nullptr;
}

bool UnmanagedAdManager::isLockedByRv() const {
    for (AdLock* lock : gameObject().getComponentsInChildren<AdLock>())
        if (lock->isRv && lock->isActiveAndEnabled()) return true;
    return false;
}

PP_TYPE_IMPL(UnmanagedAdManager)
