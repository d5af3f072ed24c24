/*
 * Turns a reward request into delayed callbacks or an immediate refusal, and keeps the clock
 * stamps and locks that the ad timing rules read. The public showRewardAd settles the name and the
 * closed listener, then hands over to the private overload, which decides the outcome.
 * handleAdShown and handleAdHidden both go through stampAdEvent, so showing and hiding each
 * restart the elapsed times and add a lock. isLocked keeps no flag of its own: it searches the
 * object tree for a live AdLock.
 */
#include "game/services/AdManager.h"

#include <exception>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/mask.h"
#include "game/core/FeatureFlags.h"
#include "game/services/AdLock.h"
#include "game/services/AudioManager.h"
#include "game/services/KestraneApiWrapper.h"
#include "game/services/RvRewardListeningButton.h"
#include "game/services/VibrationManager.h"
#include "game/util/TransformUtils.h"

namespace {

// Takes a pointer to member so one helper can read different flags; while no FeatureFlags instance
// exists, the flag counts as off.
bool flagOn(FeatureFlag FeatureFlags::*flag) {
    FeatureFlags* flags = FeatureFlags::Instance();
    return flags && (flags->*flag).enabled();
}

float now() {
    return engine::Time::unscaledTime();
}

}  // namespace

void AdManager::start() {
    startTimestamp = now();
}

std::string AdManager::getPlacementName(RewardAdPlacement placement) {
    for (const auto& [value, name] : engine::EnumNames<RewardAdPlacement>::names())
        if (value == placement) return name;
    // The empty name tells showRewardAd to use fallbackPlacementName instead.
    return "";
}

void AdManager::dummyClosedListener() {
    engine::Log::info("Dummy closed listener called");
}

bool AdManager::showRewardAd(RewardAdPlacement placement, engine::Transform* touchedTransform,
                             Action grantedListener, Action closedListener, Action ignoredListener) {
    std::string name = getPlacementName(placement);
    if (name.empty()) name = fallbackPlacementName;
    if (!closedListener) closedListener = &AdManager::dummyClosedListener;
    return showRewardAd(name, touchedTransform, std::move(grantedListener), std::move(closedListener),
                        std::move(ignoredListener));
}

// Decides the request: with `noRvs` on, both callbacks are scheduled and the result is true;
// otherwise the ignored listener runs before the method returns false, and the granted and closed
// listeners are dropped.
bool AdManager::showRewardAd(const std::string&, engine::Transform* touchedTransform, Action grantedListener,
                             Action closedListener, Action ignoredListener) {
    if (touchedTransform) {
        try {
            // The buttons are held as handles because the reward runs on a later frame: one
            // destroyed by then yields null and is skipped.
            std::vector<engine::Handle<RvRewardListeningButton>> buttons;
            for (RvRewardListeningButton* b :
                 touchedTransform->gameObject().getComponents<RvRewardListeningButton>())
                buttons.emplace_back(b);
            // The caller's listener runs first, then the buttons found on the touched object. The
            // listener is moved only once the search has finished, so an exception during the
            // search leaves it intact and the reward can still be granted without the button
            // notices.
            grantedListener = [granted = std::move(grantedListener), buttons = std::move(buttons)] {
                if (granted) granted();
                try {
                    for (const auto& button : buttons)
                        if (RvRewardListeningButton* b = button.get()) b->handleRewardGranted();
                } catch (const std::exception& e) {
                    engine::Log::error(std::string("Error notifying reward listening button: ") + e.what());
                }
            };
        } catch (const std::exception& e) {
            engine::Log::error(std::string("Error collecting reward listening buttons: ") + e.what());
        }
    }
    if (flagOn(&FeatureFlags::noRvs)) {
        // The granted task is started before the closed one, and the method returns true before
        // either callback has run.
        startTask(doCallbackAfterDelay(std::move(grantedListener), 0));
        startTask(doCallbackAfterDelay(std::move(closedListener), 0));
        return true;
    }
    // The bubble is left out while managedAds reports a reward ad as pending, but the request is
    // turned down all the same.
    if (!managedAds || !managedAds->isRewardAdCurrentlyPending()) showNoAdFeedback(touchedTransform);
    if (ignoredListener) ignoredListener();
    return false;
}

// Takes the callback by value so that the coroutine owns it during the wait, after the caller's
// listener has gone out of scope.
engine::Task AdManager::doCallbackAfterDelay(Action callback, float delay) {
    co_await engine::waitSeconds(delay);
    if (callback) callback();
}

void AdManager::showNoAdFeedback(engine::Transform* touchedTransform) {
    if (!touchedTransform) return;
    engine::Transform* anchor = touchedTransform;
    engine::GameObject& touched = touchedTransform->gameObject();
    if (touched.getComponent<engine::Mask>() || !touched.activeSelf()) {
        // A masked or hidden button would clip or hide the bubble: it rises from a stand-in on top.
        engine::GameObject* standIn = engine::GameObject::create("AdNoTouch", touchedTransform->parent());
        standIn->transform().setPosition(touchedTransform->position());
        standIn->transform().setLocalScale(touchedTransform->localScale());
        standIn->transform().setAsLastSibling();
        engine::destroy(standIn, 3);
        anchor = &standIn->transform();
    }
    engine::GameObject* bubble = adNotReadyFeedback.get();
    if (!bubble) return;
    engine::instantiate(*bubble, engine::Vector3{0, 0, 0}, engine::Quaternion::identity(), anchor);
}

bool AdManager::showInterstitialAd(bool ignoreAdLock) {
    // A refusal by the lock leaves requireAdWhenNavigatingToNextLevel as it was; a call that gets
    // past this test clears it.
    if (isLocked() && !ignoreAdLock) return false;
    requireAdWhenNavigatingToNextLevel = false;
    if (isGameJustStarted()) engine::Log::info("Avoiding showing an ad because the game has just started");
    return false;
}

// Runs twice for one ad. For a rewarded ad shown at 100 and hidden at 130, lastAdTimestamp ends at
// 130 and a second lock starts its own 30 seconds, so the cooldown effectively counts from the
// hiding.
void AdManager::stampAdEvent(bool isRv) {
    lastAdTimestamp = now();
    if (isRv) lastRvTimestamp = lastAdTimestamp;
    requireAdWhenNavigatingToNextLevel = false;
    addLock(isRv ? AdType::Rv : AdType::Interstitial);
}

void AdManager::handleAdShown(bool isRv) {
    stampAdEvent(isRv);
    if (flagOn(&FeatureFlags::continuousVibration)) VibrationManager::stopAllHapticsBeforeShowingAd();
}

void AdManager::handleAdHidden(bool isRv) {
    stampAdEvent(isRv);
    isAdCurrentlyDisplayed = false;
    // The sound comes back in one of two ways: a mute is lifted through AudioManager at once, or a
    // saved listener volume is faded back over one second.
    if (unmuteMusicWhenAdHidden) {
        unmuteMusicWhenAdHidden = false;
        if (AudioManager* audio = AudioManager::Instance()) audio->setMuted(false);
    } else {
        // An earlier fade must end first, or two tweens would write the listener volume at the
        // same time.
        pauseAudioTween.kill();
        if (volumeSaved) {
            pauseAudioTween = engine::Tweens::to([] { return engine::AudioListener::volume(); },
                                                 [](float v) { engine::AudioListener::setVolume(v); },
                                                 volumeSavedBeforeAdShown, 1);
            // Cleared so that a later hide without a newly saved volume does not bring back this
            // old one.
            volumeSaved = false;
        }
    }
    VibrationManager::restartHapticsAfterShowingAd();
}

void AdManager::addLock(AdType adType) {
    auto* lock = gameObject().addComponent<AdLock>();
    // AdLock reads `life` in its start, so it has to be set here, right after adding. Types other
    // than Rv get the interstitial cooldown.
    lock->life = adType == AdType::Rv ? rvCooldown : interstitialCooldown;
}

bool AdManager::isLocked() const {
    return TransformUtils::find<AdLock>(&transform(), 5) != nullptr;
}

bool AdManager::isGameJustStarted() const {
    return now() - startTimestamp < kGameJustStartedSeconds;
}

bool AdManager::hasItBeenVeryLongSinceLastAd() const {
    // lastAdTimestamp begins at 0, so before the first ad this measures from the clock's zero: at
    // 46 seconds without an ad it is already true.
    return now() - lastAdTimestamp > kVeryLongSinceLastAdSeconds;
}

bool AdManager::hasItBeenVeryVeryLongSinceLastAd() const {
    return now() - lastAdTimestamp > kVeryVeryLongSinceLastAdSeconds;
}

bool AdManager::isRequireAdWhenNavigatingToNextLevel() const {
    return requireAdWhenNavigatingToNextLevel || hasItBeenVeryLongSinceLastAd();
}

void AdManager::requireAdWhenNavigatingToNextLevelIfLockExpiresSoon() {
    std::vector<AdLock*> locks;
    TransformUtils::findAll(&transform(), locks, 5);
    // One long lock is enough to veto: locks with 4 and 12 seconds left change nothing, while 4
    // and exactly 10 set the flag. With no lock at all the flag is set too.
    for (const AdLock* lock : locks)
        if (lock->getRemainingDuration() > 10) return;
    requireAdWhenNavigatingToNextLevel = true;
}

bool AdManager::isAdReady(AdType adType) const {
    if (adType == AdType::Rv) KestraneApiWrapper::isRewardAdReady();
    return false;
}

PP_TYPE_IMPL(AdManager)
