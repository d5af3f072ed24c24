/*
 * Exercises AdManager's answers to ad requests, the locks that follow ad events, and the effects
 * of those events on volume, haptics and the navigation flag. The fixture puts the manager and its
 * KestraneManagedAds bridge on one object and registers a bare template for the "not ready"
 * bubble. Most tests call handleAdShown and handleAdHidden directly, while one lets PublisherSdk
 * reach them through the bridge. Each of those calls adds an AdLock component, and the manager
 * stays locked until the last of them ends. Outcomes depend on elapsed frames and time, so the
 * places of step() and runSeconds() between the checks matter.
 */
#include "game/services/AdManager.h"

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/content/resources.h"
#include "engine/scene/transform.h"
#include "engine/ui/mask.h"
#include "game/services/AdLock.h"
#include "game/services/AudioManager.h"
#include "game/services/KestraneManagedAds.h"
#include "game/services/RvRewardListeningButton.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using Placement = AdManager::RewardAdPlacement;

constexpr const char* kBubblePath = "tests/ad-manager-bubble";

// Writes to the same list as the manager's callbacks, which makes the order between them testable.
// The events pointer must be set before a reward can arrive, as the handler uses it unchecked.
class RecordingRewardButton : public RvRewardListeningButton {
  public:
    std::vector<std::string>* events = nullptr;
    void handleRewardGranted() override { events->push_back("button"); }
};

class AdManagerTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The factory adds nothing to the object: the tests only count bubbles by name, so an
        // empty one is enough.
        engine::Resources::registerTemplateFactory(kBubblePath, [](engine::GameObject&) {});
        engine::GameObject* object = engine::GameObject::create("AdManager");
        ads = object->addComponent<AdManager>();
        ads->adNotReadyFeedback = engine::AssetRef<engine::GameObject>(std::string(kBubblePath));
        bridge = object->addComponent<KestraneManagedAds>();
        ads->managedAds = bridge;
        panel = engine::GameObject::create("Panel");
        button = engine::GameObject::create("Button", &panel->transform());
        engine::GameObject::create("Label", &panel->transform());
        // One frame passes here, so each test body begins with the components already stepped
        // once.
        step();
    }
    void TearDown() override {
        // Resources and template factories are reached through static calls, outside the fixture
        // object, so the bubble's registration is taken back here instead of staying for later
        // tests.
        engine::Resources::unloadAll();
        engine::Resources::unregisterTemplateFactory(kBubblePath);
    }

    // Bubbles made under `parent`.
    static int bubblesUnder(engine::GameObject* parent) {
        int n = 0;
        // Looks at direct children only. The name is the last segment of kBubblePath with the
        // suffix that instantiated copies carry.
        for (engine::Transform* child : parent->transform().children())
            if (child->gameObject().name() == "ad-manager-bubble(Clone)") ++n;
        return n;
    }
    // The action keeps the fixture and the bare text pointer, so pass string literals and don't
    // let the action outlive the test.
    AdManager::Action record(const char* what) {
        return [this, what] { events.push_back(what); };
    }

    AdManager* ads = nullptr;
    KestraneManagedAds* bridge = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* button = nullptr;
    std::vector<std::string> events;
};

// The request is accepted at once, yet nothing is recorded until the next frame. That frame then
// runs the whole sequence: the granted callback, the listening button, the closed callback. The
// ignored callback must stay silent.
TEST_F(AdManagerTest, WithNoRvsTheRewardIsGrantedOnTheNextFrameThenClosed) {
    flags->noRvs.setEnabled(true);
    auto* listening = button->addComponent<RecordingRewardButton>();
    listening->events = &events;
    EXPECT_TRUE(ads->showRewardAd(Placement::Skip_Level, &button->transform(), record("granted"),
                                  record("closed"), record("ignored")));
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"granted", "button", "closed"}));
    // Five more frames show that the sequence isn't repeated.
    step(5);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(bubblesUnder(button), 0);
}

// The target and all three callbacks are null, and the request must still be accepted. The
// replacement listener logs a line, which may appear only after the next frame, just as a real
// closed callback would.
TEST_F(AdManagerTest, WithNoRvsAMissingClosedListenerIsReplacedByTheLoggingOne) {
    flags->noRvs.setEnabled(true);
    EXPECT_TRUE(ads->showRewardAd(Placement::Unknown, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(log.contains("Dummy closed listener called"));
    step();
    EXPECT_TRUE(log.contains("Dummy closed listener called"));
}

// With the flag off the request is refused: false comes back, the ignored callback has run before
// the call returns, and the bubble hangs under the touched button.
TEST_F(AdManagerTest, WithoutNoRvsTheBubbleRisesAndTheRequestIsIgnoredAtOnce) {
    EXPECT_FALSE(ads->showRewardAd(Placement::End_Level_Winning, &button->transform(), record("granted"),
                                   record("closed"), record("ignored")));
    EXPECT_EQ(events, std::vector<std::string>{"ignored"});
    EXPECT_EQ(bubblesUnder(button), 1);
    step(5);
    EXPECT_EQ(events, std::vector<std::string>{"ignored"}) << "no grant and no close later";
}

TEST_F(AdManagerTest, NoTouchedButtonMeansNoBubble) {
    EXPECT_FALSE(ads->showRewardAd(Placement::Revive_RV, nullptr, nullptr, nullptr, record("ignored")));
    EXPECT_EQ(events, std::vector<std::string>{"ignored"});
    // Here the ignored callback is missing too, and the refusal must still return normally.
    EXPECT_FALSE(ads->showRewardAd(Placement::Revive_RV, nullptr, nullptr, nullptr, nullptr));
}

// A mask or an inactive object would keep a child bubble from showing properly, so the bubble goes
// under a separate "AdNoTouch" sibling. That sibling copies the target's position and scale and
// disappears about 3 seconds later.
TEST_F(AdManagerTest, AMaskedOrHiddenButtonGetsItsBubbleOnATemporaryStandIn) {
    struct Case {
        const char* name;
        bool masked, hidden;
    };
    for (const Case& c : {Case{"masked", true, false}, Case{"hidden", false, true}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* target = engine::GameObject::create(c.name, &panel->transform());
        target->transform().setLocalPosition({30, 40, 0});
        target->transform().setLocalScale({2, 2, 2});
        if (c.masked) target->addComponent<engine::Mask>();
        if (c.hidden) target->setActive(false);
        engine::GameObject::create("After", &panel->transform());
        ads->showRewardAd(Placement::Unlock_Skin, &target->transform(), nullptr, nullptr, nullptr);
        engine::Transform* last = panel->transform().children().back();
        ASSERT_EQ(last->gameObject().name(), "AdNoTouch");
        EXPECT_EQ(last->position(), target->transform().position());
        EXPECT_EQ(last->localScale(), target->transform().localScale());
        EXPECT_EQ(bubblesUnder(&last->gameObject()), 1);
        EXPECT_EQ(bubblesUnder(target), 0);
        // The handle turns false once the object is destroyed, so it can be tested at a time when
        // the raw pointer may no longer be used.
        engine::Handle<engine::GameObject> standIn(&last->gameObject());
        runSeconds(2.9f);
        EXPECT_TRUE(standIn);
        runSeconds(0.2f);
        EXPECT_FALSE(standIn);
    }
}

// A pending request is set up by hand from its three parts: both listeners and a start timestamp.
// While it lasts, a new request is refused through the ignored callback but without a bubble.
// After 10 seconds it must have lapsed by itself.
TEST_F(AdManagerTest, APendingRequestAtTheBridgeShowsNoBubble) {
    bridge->grantedListener = [] {};
    bridge->closedListener = [] {};
    bridge->startPendingTimestamp = engine::Time::unscaledTime();
    EXPECT_TRUE(bridge->isRewardAdCurrentlyPending());
    EXPECT_FALSE(ads->showRewardAd(Placement::Story_Reward, &button->transform(), nullptr, nullptr,
                                   record("ignored")));
    EXPECT_EQ(bubblesUnder(button), 0);
    EXPECT_EQ(events, std::vector<std::string>{"ignored"});
    runSeconds(10);
    EXPECT_FALSE(bridge->isRewardAdCurrentlyPending());
    bridge->closedListener = nullptr;
    // The timestamp is renewed so that the missing closed listener is the only reason left for the
    // request not to count as pending.
    bridge->startPendingTimestamp = engine::Time::unscaledTime();
    EXPECT_FALSE(bridge->isRewardAdCurrentlyPending()) << "both listeners are needed";
}

TEST_F(AdManagerTest, PlacementsAreNamedAfterTheirEnumerators) {
    EXPECT_EQ(AdManager::getPlacementName(Placement::Unknown), "Unknown");
    EXPECT_EQ(AdManager::getPlacementName(Placement::Skip_Level), "Skip_Level");
    EXPECT_EQ(AdManager::getPlacementName(Placement::End_Level_Winning), "End_Level_Winning");
    EXPECT_EQ(AdManager::getPlacementName(Placement::RefillSkipIts), "RefillSkipIts");
    // Pins the numeric value as well, so adding or removing an enumerator ahead of this one fails
    // the test.
    EXPECT_EQ(int(Placement::RefillSkipIts), 16);
}

// Counting from the show, the first lock runs to 30 s. Hiding at 10 s adds a second one that runs
// to 40 s. At 30.1 s one lock is left, at 39.9 s the manager is still locked, and at 40.1 s it is
// free.
TEST_F(AdManagerTest, ARewardedAdKeepsTheLockUntil30SecondsAfterItIsHidden) {
    ads->handleAdShown(true);
    step();
    EXPECT_TRUE(ads->isLocked());
    runSeconds(10);
    ads->handleAdHidden(true);
    EXPECT_EQ(ads->gameObject().getComponents<AdLock>().size(), 2u);
    runSeconds(20.1f);
    EXPECT_EQ(ads->gameObject().getComponents<AdLock>().size(), 1u) << "the first ended 30 s after the show";
    EXPECT_TRUE(ads->isLocked());
    runSeconds(9.8f);
    EXPECT_TRUE(ads->isLocked());
    runSeconds(0.2f);
    EXPECT_FALSE(ads->isLocked());
    EXPECT_TRUE(log.contains("InterstitialAd -> Ad lock expired"));
}

// The lock from the show would end at 20 s, but the one added by hiding at 10 s lasts until 30 s.
// The checks fall at 29.9 and 30.1 s.
TEST_F(AdManagerTest, AnInterstitialKeepsTheLockUntil20SecondsAfterItIsHidden) {
    ads->handleAdShown(false);
    runSeconds(10);
    ads->handleAdHidden(false);
    runSeconds(19.9f);
    EXPECT_TRUE(ads->isLocked());
    runSeconds(0.2f);
    EXPECT_FALSE(ads->isLocked());
}

// At half speed, 30 real seconds are 15 of game time, so the 20 s lock still holds. Its remainder
// counts real time and already reads 0, not -10. After 41 real seconds, 20.5 game seconds have
// passed and the lock is gone. A remainder of 0 therefore doesn't mean unlocked.
TEST_F(AdManagerTest, TheLockEndsInGameTimeWhileItsRemainderReadsRealTime) {
    ads->handleAdShown(false);
    step();
    engine::Time::setTimeScale(0.5f);
    runSeconds(30);
    EXPECT_TRUE(ads->isLocked()) << "only 15 s of game time";
    EXPECT_EQ(ads->gameObject().getComponent<AdLock>()->getRemainingDuration(), 0);
    runSeconds(11);
    EXPECT_FALSE(ads->isLocked());
}

// The ad appears at 1 s and is hidden at about 6 s, which starts a 20 s lock ending near 26 s. The
// checks come at 1.5, 6.5, 25.5 and 27 s. The long interval keeps a second ad from starting a new
// lock meanwhile.
TEST_F(AdManagerTest, SdkAdsReachTheManagerThroughTheBridge) {
    engine::PublisherSdkConfig config;
    config.interstitial.autoShow = true;
    config.interstitial.firstShowAt = 1;
    config.interstitial.loadTime = 0.5f;
    config.interstitial.duration = 5;
    config.interstitial.interval = 1000;
    engine::PublisherSdk::configure(config);
    engine::PublisherSdk::initialize();
    runSeconds(1.5f);
    EXPECT_TRUE(bridge->isInterstitialDisplayed);
    EXPECT_TRUE(ads->isLocked());
    runSeconds(5);
    EXPECT_FALSE(bridge->isInterstitialDisplayed);
    EXPECT_EQ(ads->gameObject().getComponents<AdLock>().size(), 2u);
    runSeconds(19);
    EXPECT_TRUE(ads->isLocked());
    runSeconds(1.5f);
    EXPECT_FALSE(ads->isLocked());
}

// The answer is false in each case, so the navigation flag tells the paths apart. It is cleared
// when no lock exists, kept when a lock refuses a call made with false, and cleared despite the
// lock when the argument is true.
TEST_F(AdManagerTest, InterstitialRequestsAreAlwaysRefused) {
    ads->requireAdWhenNavigatingToNextLevel = true;
    EXPECT_FALSE(ads->showInterstitialAd(false));
    EXPECT_FALSE(ads->requireAdWhenNavigatingToNextLevel) << "no lock yet";
    EXPECT_TRUE(log.contains("Avoiding showing an ad because the game has just started"));
    ads->handleAdShown(false);
    step();
    // Set again because handleAdShown has just cleared it.
    ads->requireAdWhenNavigatingToNextLevel = true;
    EXPECT_FALSE(ads->showInterstitialAd(false));
    EXPECT_TRUE(ads->requireAdWhenNavigatingToNextLevel) << "refused by the lock";
    EXPECT_FALSE(ads->showInterstitialAd(true));
    EXPECT_FALSE(ads->requireAdWhenNavigatingToNextLevel);
}

TEST_F(AdManagerTest, AdEventsStampTimesAndClearTheNavigationAd) {
    // Time moves on first, so a fresh timestamp can't be confused with the 0 expected in the
    // untouched one.
    runSeconds(2);
    ads->requireAdWhenNavigatingToNextLevel = true;
    ads->isAdCurrentlyDisplayed = true;
    ads->handleAdShown(false);
    EXPECT_FLOAT_EQ(ads->lastAdTimestamp, engine::Time::unscaledTime());
    EXPECT_EQ(ads->lastRvTimestamp, 0);
    EXPECT_FALSE(ads->requireAdWhenNavigatingToNextLevel);
    EXPECT_TRUE(ads->isAdCurrentlyDisplayed);
    runSeconds(1);
    ads->handleAdHidden(true);
    EXPECT_FLOAT_EQ(ads->lastRvTimestamp, engine::Time::unscaledTime());
    EXPECT_FALSE(ads->isAdCurrentlyDisplayed);
}

// Exactly 45 seconds is not yet long; one more frame is. The stricter query is still false at that
// point and turns true once 5 more seconds have passed.
TEST_F(AdManagerTest, LongSinceTheLastAdCountsStrictlyFromTheLastAdEvent) {
    ads->handleAdShown(false);
    runSeconds(45);
    EXPECT_FALSE(ads->hasItBeenVeryLongSinceLastAd());
    EXPECT_FALSE(ads->isRequireAdWhenNavigatingToNextLevel());
    step();
    EXPECT_TRUE(ads->hasItBeenVeryLongSinceLastAd());
    EXPECT_TRUE(ads->isRequireAdWhenNavigatingToNextLevel());
    EXPECT_FALSE(ads->hasItBeenVeryVeryLongSinceLastAd());
    runSeconds(5);
    EXPECT_TRUE(ads->hasItBeenVeryVeryLongSinceLastAd());
}

TEST_F(AdManagerTest, TheGameCountsAsJustStartedFor15Seconds) {
    EXPECT_TRUE(ads->isGameJustStarted());
    runSeconds(14.9f);
    EXPECT_TRUE(ads->isGameJustStarted());
    runSeconds(0.2f);
    EXPECT_FALSE(ads->isGameJustStarted());
}

// Without a lock the flag is set straight away. With a 20 s lock, 9.5 s of waiting leaves 10.5 s,
// which is too long, and another half second brings it down to 10 s, which is soon enough.
TEST_F(AdManagerTest, ANavigationAdIsAskedForWhenEveryLockEndsWithin10Seconds) {
    ads->requireAdWhenNavigatingToNextLevelIfLockExpiresSoon();
    EXPECT_TRUE(ads->requireAdWhenNavigatingToNextLevel) << "no lock";
    ads->handleAdShown(false);  // clears the flag, 20 s lock
    step();
    runSeconds(9.5f);
    ads->requireAdWhenNavigatingToNextLevelIfLockExpiresSoon();
    EXPECT_FALSE(ads->requireAdWhenNavigatingToNextLevel) << "10.5 s left";
    runSeconds(0.5f);
    ads->requireAdWhenNavigatingToNextLevelIfLockExpiresSoon();
    EXPECT_TRUE(ads->requireAdWhenNavigatingToNextLevel) << "10 s left";
}

// With the feature off, a show and a hide make no haptic call. With it on, the same pair makes
// exactly these three, in this order.
TEST_F(AdManagerTest, HapticsPauseAroundAdsWithContinuousVibration) {
    ads->handleAdShown(false);
    ads->handleAdHidden(false);
    EXPECT_TRUE(engine::Haptics::calls().empty());
    flags->continuousVibration.setEnabled(true);
    ads->handleAdShown(true);
    ads->handleAdHidden(true);
    EXPECT_EQ(hapticTexts(), (std::vector<std::string>{"Stop()", "Release()", "Initialize()"}));
}

// The saved volume is used up at once, but the listener climbs to it gradually: halfway through it
// lies strictly between 0 and 0.8, and just after 1 s it is exactly 0.8.
TEST_F(AdManagerTest, HidingAnAdRestoresTheSavedVolumeOver1Second) {
    engine::AudioListener::setVolume(0);
    ads->volumeSaved = true;
    ads->volumeSavedBeforeAdShown = 0.8f;
    ads->handleAdHidden(false);
    EXPECT_FALSE(ads->volumeSaved);
    runSeconds(0.5f);
    EXPECT_GT(engine::AudioListener::volume(), 0);
    EXPECT_LT(engine::AudioListener::volume(), 0.8f);
    runSeconds(0.55f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
}

// Unmuting takes precedence over the saved volume. The 0.3 is there to be ignored, and the wait of
// 1.5 s outlasts the 1 s restore, which would otherwise have ended at that value.
TEST_F(AdManagerTest, HidingAnAdCanUnmuteTheAudio) {
    engine::GameObject::create("Audio")->addComponent<AudioManager>();
    engine::AudioListener::setVolume(0);
    ads->unmuteMusicWhenAdHidden = true;
    ads->volumeSaved = true;
    ads->volumeSavedBeforeAdShown = 0.3f;
    ads->handleAdHidden(false);
    EXPECT_FALSE(ads->unmuteMusicWhenAdHidden);
    EXPECT_EQ(engine::AudioListener::volume(), FeatureFlags::defaultAudioListenerVolume);
    runSeconds(1.5f);
    EXPECT_EQ(engine::AudioListener::volume(), FeatureFlags::defaultAudioListenerVolume)
        << "no restore tween";
}

TEST_F(AdManagerTest, DebugReadOutsAreFixed) {
    EXPECT_FALSE(ads->isAdReady(AdType::Rv));
    EXPECT_TRUE(log.contains("KestraneApi -> isRewardAdReady()"));
    EXPECT_FALSE(ads->isAdReady(AdType::Interstitial));
    // Still one line after both queries, so asking about interstitials doesn't go through the
    // reward check.
    EXPECT_EQ(log.count("isRewardAdReady()"), 1u);
    EXPECT_EQ(ads->getInterstitialCooldown(), 0);
    EXPECT_EQ(ads->getInterstitialStartLevel(), 0);
    EXPECT_FALSE(ads->isPlaytime());
}

}  // namespace
