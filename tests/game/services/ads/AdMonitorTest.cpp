/*
 * Drives the ad monitors through an adapter that records what it is asked to do, while the tests
 * play the part of the ad network by calling handleEvent. Initializing the wrapper makes the
 * adapter report that it is ready, on which the monitors appear and ask for their ads. Created
 * leads to a load, Loaded makes an ad ready, and a show, failure or close ends that until the next
 * Loaded. Further tests cover retry timing, reward listeners and the locks that ads leave on the
 * unmanaged manager's object.
 */
#include "game/services/ads/AdMonitor.h"

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/services/AdLock.h"
#include "game/services/AdManager.h"
#include "game/services/ads/AdAdapter.h"
#include "game/services/ads/AdAdapterWrapper.h"
#include "game/services/ads/KestraneAdAdapter.h"
#include "game/services/ads/UnmanagedAdManager.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

// An adapter that records the calls of its monitors; events are reported by the test.
class RecordingAdAdapter : public AdAdapter {
    PP_TYPE_INLINE(RecordingAdAdapter, AdAdapter)
  public:
    std::vector<std::string> calls;
    // Reports at once, so the monitors exist when wrapper->initialize() returns. createAd and the
    // rest send no event of their own: a monitor waits until the test reports one.
    void initializeSdk() override { handleInitializedEvent(); }
    void createAd(AdType t) override { calls.push_back("create " + adEnumName(t)); }
    void loadAd(AdType t) override { calls.push_back("load " + adEnumName(t)); }
    void showAd(AdType t) override { calls.push_back("show " + adEnumName(t)); }
    int count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

class AdMonitorTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        engine::GameObject* object = engine::GameObject::create("Ads");
        ads = object->addComponent<AdManager>();
        // Both managers sit on one object, so an AdLock added through either ends up beside both.
        unmanaged = object->addComponent<UnmanagedAdManager>();
        adapter = engine::GameObject::create("Adapter")->addComponent<RecordingAdAdapter>();
        wrapper = adapter->getWrapper();
        wrapper->initialize();
        step();
    }
    void TearDown() override { wrapper.reset(); }

    // Both monitors' ads created and loaded.
    void loadBoth() {
        adapter->handleEvent(AdType::Interstitial, AdState::Created);
        adapter->handleEvent(AdType::Interstitial, AdState::Loaded);
        adapter->handleEvent(AdType::Rv, AdState::Created);
        adapter->handleEvent(AdType::Rv, AdState::Loaded);
    }
    // The callback keeps only the pointer and builds the string when it runs, so the text must
    // outlive it, as the string literals passed here do.
    RewardAdMonitor::Action record(const char* what) {
        return [this, what] { events.push_back(what); };
    }

    AdManager* ads = nullptr;
    UnmanagedAdManager* unmanaged = nullptr;
    RecordingAdAdapter* adapter = nullptr;
    std::unique_ptr<AdAdapterWrapper> wrapper;
    std::vector<std::string> events;
};

TEST_F(AdMonitorTest, InitializingCreatesTheInterstitialAndRewardAdsAndDispatchesEventsByType) {
    EXPECT_EQ(adapter->calls, (std::vector<std::string>{"create Interstitial", "create Rv"}));
    EXPECT_EQ(wrapper->bannerAdMonitor, nullptr) << "no banner without showBanner";
    EXPECT_TRUE(log.contains("InterstitialAdMonitor.initialize"));
    adapter->handleEvent(AdType::Rv, AdState::Created);
    EXPECT_TRUE(log.contains("AdAdapter.handleEvent(Rv, Created)"));
    EXPECT_EQ(adapter->calls.back(), "load Rv") << "a created ad is loaded";
    EXPECT_FALSE(wrapper->isAdReady(AdType::Rv));
    adapter->handleEvent(AdType::Rv, AdState::Loaded);
    EXPECT_TRUE(log.contains("AdAdapter.handleEvent(Rv, Loaded)"));
    EXPECT_TRUE(wrapper->isAdReady(AdType::Rv));
    EXPECT_FALSE(wrapper->isAdReady(AdType::Interstitial)) << "only the Rv monitor heard it";
    EXPECT_FALSE(wrapper->isAdReady(AdType::Banner));
}

TEST_F(AdMonitorTest, AMonitorIsNotReadyAfterAShowOrAFailureUntilItsNextLoaded) {
    struct Case {
        const char* name;
        AdType type;
        AdState state;  // reported after the Loaded; Opened means a show instead
    };
    const Case cases[] = {
        {"interstitial shown", AdType::Interstitial, AdState::Opened},
        {"interstitial load failed", AdType::Interstitial, AdState::FailedLoad},
        {"interstitial show failed", AdType::Interstitial, AdState::FailedShow},
        {"interstitial closed", AdType::Interstitial, AdState::Closed},
        {"reward shown", AdType::Rv, AdState::Opened},
        {"reward load failed", AdType::Rv, AdState::FailedLoad},
        {"reward show failed", AdType::Rv, AdState::FailedShow},
        {"reward closed", AdType::Rv, AdState::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadBoth();
        ASSERT_TRUE(wrapper->isAdReady(c.type));
        if (c.state == AdState::Opened) {
            const bool shown = c.type == AdType::Rv ? wrapper->showRewardAd("Place", nullptr, nullptr)
                                                    : wrapper->showInterstitialAd(true);
            EXPECT_TRUE(shown);
        } else {
            adapter->handleEvent(c.type, c.state);
        }
        EXPECT_FALSE(wrapper->isAdReady(c.type));
        const size_t shows = adapter->calls.size();
        // Passing true ignores locks. A closed interstitial also adds a lock, so with false a
        // refusal might come from that lock and not from the missing ad.
        EXPECT_FALSE(c.type == AdType::Rv ? wrapper->showRewardAd("Place", nullptr, nullptr)
                                          : wrapper->showInterstitialAd(true))
            << "nothing is shown while the next ad loads";
        EXPECT_EQ(adapter->calls.size(), shows);
        adapter->handleEvent(c.type, AdState::Loaded);
        EXPECT_TRUE(wrapper->isAdReady(c.type));
    }
}

TEST_F(AdMonitorTest, AnInterstitialIsNotShownWhileTheAdManagerHoldsALockUnlessTheLockIsIgnored) {
    loadBoth();
    ads->gameObject().addComponent<AdLock>()->life = 20;
    ASSERT_TRUE(ads->isLocked());
    EXPECT_FALSE(wrapper->showInterstitialAd(false));
    EXPECT_EQ(adapter->count("show Interstitial"), 0);
    EXPECT_TRUE(wrapper->isAdReady(AdType::Interstitial)) << "a refused show keeps the ad";
    EXPECT_TRUE(wrapper->showInterstitialAd(true));
    EXPECT_EQ(adapter->count("show Interstitial"), 1);
}

TEST_F(AdMonitorTest, FailuresWithinTheRetryDelayLeaveOnePendingCreation) {
    struct Case {
        const char* name;
        AdType type;
        AdState first, second;
        float delay;
    };
    const Case cases[] = {
        {"interstitial load", AdType::Interstitial, AdState::FailedLoad, AdState::FailedLoad, 5},
        {"interstitial show then load", AdType::Interstitial, AdState::FailedShow, AdState::FailedLoad, 5},
        {"reward", AdType::Rv, AdState::FailedLoad, AdState::FailedShow, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string create = "create " + adEnumName(c.type);
        // Counted against a baseline, as SetUp and the earlier cases have already created ads.
        const int before = adapter->count(create);
        adapter->handleEvent(c.type, c.first);
        runSeconds(1);
        adapter->handleEvent(c.type, c.second);
        // In the first row the first failure sets a retry for 5 s and the second, at 1 s, one for
        // 6 s. The check at 5.5 s finds none, so the first retry was dropped; at 6.5 s there is
        // one, and at 16.5 s still just one. In the reward row the checks fall at 7.5, 8.5 and
        // 18.5 s around a retry at 8 s.
        runSeconds(c.delay - 0.5f);
        EXPECT_EQ(adapter->count(create), before) << "the first retry was cancelled by the second";
        runSeconds(1);
        EXPECT_EQ(adapter->count(create), before + 1);
        runSeconds(10);
        EXPECT_EQ(adapter->count(create), before + 1) << "one creation in all";
    }
    EXPECT_TRUE(log.contains("RewardAdMonitor.doCreateAfterDelay"));
}

TEST_F(AdMonitorTest, AStalledLoadIsRestartedWhenAShowIsAttempted) {
    adapter->handleEvent(AdType::Interstitial, AdState::Created);
    runSeconds(10);
    // This attempt at 10 s is refused and restarts nothing, as the load is younger than 15 s. The
    // 3 s wait after it outlasts the 2.5 s allowed for the restart further down, so a creation
    // caused by this attempt would be seen.
    EXPECT_FALSE(wrapper->showInterstitialAd(false));
    runSeconds(3);
    EXPECT_EQ(adapter->count("create Interstitial"), 1) << "the load is not 15 s old yet";
    runSeconds(3);
    // At 16 s the load is over 15 s old, so this attempt is refused too but sets off a new
    // creation, which arrives within 2.5 s.
    EXPECT_FALSE(wrapper->showInterstitialAd(false));
    runSeconds(2.5f);
    EXPECT_EQ(adapter->count("create Interstitial"), 2);
}

TEST_F(AdMonitorTest, AGrantedRewardRunsGrantedThenClosedOnceAndLocksTheUnmanagedManager) {
    loadBoth();
    ASSERT_TRUE(wrapper->showRewardAd("Shop", record("granted"), record("closed")));
    EXPECT_EQ(adapter->placementName, "Shop");
    EXPECT_TRUE(wrapper->isRewardAdCurrentlyPending());
    // One event runs both listeners, granted first, and drops them, so that the Closed reported
    // later can't run closed twice.
    adapter->handleEvent(AdType::Rv, AdState::RewardGranted);
    EXPECT_EQ(events, (std::vector<std::string>{"granted", "closed"}));
    EXPECT_TRUE(log.contains("RvAd -> Adding Ad lock for delay: 25"));
    ASSERT_NE(unmanaged->gameObject().getComponent<AdLock>(), nullptr);
    EXPECT_FLOAT_EQ(unmanaged->gameObject().getComponent<AdLock>()->life, 25);
    EXPECT_TRUE(unmanaged->isLocked());
    EXPECT_FALSE(unmanaged->isLockedByRv()) << "no lock is marked as a rewarded one";
    adapter->handleEvent(AdType::Rv, AdState::Closed);
    EXPECT_EQ(events.size(), 2u) << "a later close finds no listener";

    events.clear();
    // A second round with new listeners: the failed show runs closed alone, and the Closed after
    // it adds nothing.
    loadBoth();
    ASSERT_TRUE(wrapper->showRewardAd("Shop", record("granted"), record("closed")));
    adapter->handleEvent(AdType::Rv, AdState::FailedShow);
    adapter->handleEvent(AdType::Rv, AdState::Closed);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"})) << "a failed ad runs only the closed listener";
}

TEST_F(AdMonitorTest, AClosedInterstitialLocksTheUnmanagedManagerFor15Seconds) {
    // The close alone adds the lock; no ad was loaded or shown before it.
    adapter->handleEvent(AdType::Interstitial, AdState::Closed);
    EXPECT_TRUE(log.contains("InterstitialAd -> Adding Ad lock for delay: 15"));
    EXPECT_TRUE(unmanaged->isLocked());
    runSeconds(15.5f);
    EXPECT_FALSE(unmanaged->isLocked());
}

TEST_F(AdMonitorTest, ABannerMonitorShowsItsLoadedAdAndReportsShownAndHidden) {
    // Reset first, because the assignment alone would keep the old wrapper alive until the new one
    // has been made. Clearing the calls lets front() see the first call of the new wrapper.
    wrapper.reset();
    adapter->calls.clear();
    wrapper = adapter->getWrapper();
    // Has to be set before initialize(), which leads to the monitors being made; without it there
    // is no banner monitor.
    wrapper->showBanner = true;
    wrapper->initialize();
    EXPECT_EQ(adapter->calls.front(), "create Banner");
    adapter->handleEvent(AdType::Banner, AdState::Created);
    adapter->handleEvent(AdType::Banner, AdState::Loaded);
    // Unlike the other two kinds, a banner is shown by its monitor as soon as it is loaded, with
    // no request from the test.
    EXPECT_EQ(adapter->count("show Banner"), 1);
    adapter->handleEvent(AdType::Banner, AdState::Opened);
    EXPECT_TRUE(log.contains("AdAdapterWrapper.handleShown Banner"));
    adapter->handleEvent(AdType::Banner, AdState::Closed);
    EXPECT_TRUE(log.contains("AdAdapterWrapper.handleHidden Banner"));
    adapter->handleEvent(AdType::Banner, AdState::FailedLoad);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "BannerAdMonitor.retryCreation"));
}

TEST_F(AdMonitorTest, TheUnmanagedManagerTurnsEveryRequestDownAndHasNoAdapter) {
    EXPECT_EQ(unmanaged->getAdapter(), nullptr);
    int ignored = 0;
    // Both overloads, by placement value and by name, answer false and call the ignored callback
    // once; the granted one never runs.
    EXPECT_FALSE(unmanaged->showRewardAd(UnmanagedAdManager::RewardAdPlacement::SkipLevel, nullptr,
                                         record("granted"), nullptr, [&] { ++ignored; }));
    EXPECT_FALSE(unmanaged->showRewardAd("Named", nullptr, record("granted"), nullptr, [&] { ++ignored; }));
    EXPECT_EQ(ignored, 2);
    EXPECT_TRUE(events.empty());
    // The flag is cleared even though the request is turned down.
    unmanaged->requireAdWhenNavigatingToNextLevel = true;
    EXPECT_FALSE(unmanaged->showInterstitialAd(true));
    EXPECT_FALSE(unmanaged->requireAdWhenNavigatingToNextLevel);
}

TEST_F(AdMonitorTest, ThePublisherAdapterInitializesOnTheNextFrameAndOnlyItsBannerReports) {
    wrapper.reset();
    auto* publisher = engine::GameObject::create("Publisher")->addComponent<KestraneAdAdapter>();
    wrapper = publisher->getWrapper();
    wrapper->showBanner = true;
    wrapper->initialize();
    EXPECT_TRUE(log.contains("KestraneAdAdapter.initializeSdk()"));
    EXPECT_EQ(wrapper->rewardAdMonitor, nullptr);
    // This adapter reports its initialization a frame later, so the reward monitor is missing
    // until this step, unlike with the recording adapter.
    step();
    ASSERT_NE(wrapper->rewardAdMonitor, nullptr);
    EXPECT_TRUE(log.contains("AdAdapter.handleEvent(Banner, Created)"));
    // The reward monitor exists by now, yet no event for its ad has come in; the banner's creation
    // is reported.
    EXPECT_FALSE(log.contains("AdAdapter.handleEvent(Rv"));
    publisher->showAd(AdType::Rv);
    EXPECT_TRUE(log.contains("RewardAd -> show"));
}

}  // namespace
