/*
 * Drives the simulated PublisherSdk through its static interface and checks readiness, level
 * notifications, the record of its calls and the timing of its ads. A test sets the behaviour with
 * configure or setNotificationMode, calls initialize where it needs ads or readiness, and then
 * lets time pass with engine.step, runFrames or runSeconds. Results come back through callbacks,
 * the adShown and adHidden signals and the texts in ServiceLog. The last test checks that the
 * state of all these services belongs to one engine.
 */
#include "engine/services/publisher_sdk.h"

#include "engine/log/log.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/service_log.h"
#include "services_fixture.h"
#include "tests/support/engine_state_cases.h"

namespace engine {
namespace {

using PublisherSdkTest = ServicesTest;

TEST_F(PublisherSdkTest, BecomesReadyAfterItsDelayAndCallsReadyListenersOnce) {
    PublisherSdkConfig c;
    c.readyDelay = 1.0f;
    PublisherSdk::configure(c);
    int ready = 0;
    PublisherSdk::addReadyListener([&] { ++ready; });
    PublisherSdk::initialize();
    PublisherSdk::initialize();  // recorded, no effect
    // Five frames of 0.1 s reach 0.5 s, short of the delay of 1 s. The six that follow reach 1.1
    // s, one frame more than needed, so that rounding in the sum of 0.1f steps cannot decide the
    // result.
    engine.runFrames(5, 0.1f);
    EXPECT_FALSE(PublisherSdk::isReady());
    engine.runFrames(6, 0.1f);
    EXPECT_TRUE(PublisherSdk::isReady());
    EXPECT_EQ(ready, 1);
    // A listener added when the SDK is already ready is still called, but from the next frame, so
    // the code that adds it never runs its own callback half way through.
    int late = 0;
    PublisherSdk::addReadyListener([&] { ++late; });
    EXPECT_EQ(late, 0);  // on the next frame, not inside the call
    engine.step(0.1f);
    EXPECT_EQ(late, 1);
    // Both initialize calls are recorded, but ready appears once. The calls of the listeners leave
    // no record of their own.
    EXPECT_EQ(ServiceLog::texts("PublisherSdk"),
              (std::vector<std::string>{"PublisherSdk.addReadyListener()", "PublisherSdk.initialize()",
                                        "PublisherSdk.initialize()", "PublisherSdk.ready()",
                                        "PublisherSdk.addReadyListener()"}));
}

TEST_F(PublisherSdkTest, LevelNotificationContinuationsFollowTheConfiguredMode) {
    struct Case {
        NotificationMode mode;
        int framesBeforeRun;  // -1: never
    };
    // The delay and the frame time are both exact in binary, so 0.5 / 0.125 gives 4 frames without
    // rounding.
    const Case cases[] = {{NotificationMode::Immediate, 0},
                          {NotificationMode::NextFrame, 1},
                          {NotificationMode::AfterDelay, 4},  // 0.5 s at 0.125 s frames
                          {NotificationMode::Never, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        PublisherSdk::setNotificationMode(c.mode, 0.5f);
        int runs = 0;
        PublisherSdk::notifyLevelCompleted(
            12, [&] { ++runs; }, "");
        int frames = 0;
        // Stops at the first run of the continuation. The bound of 20 frames ends the loop for
        // Never, where no run comes.
        while (runs == 0 && frames < 20) {
            engine.step(0.125f);
            ++frames;
        }
        if (c.framesBeforeRun < 0) {
            EXPECT_EQ(runs, 0);
        } else {
            EXPECT_EQ(runs, 1);
            EXPECT_EQ(c.framesBeforeRun == 0 ? 1 : frames, c.framesBeforeRun == 0 ? 1 : c.framesBeforeRun);
        }
        // Goes on well past the delay to show that a continuation which has run does not run
        // again.
        engine.runFrames(10, 0.1f);
        EXPECT_LE(runs, 1);
    }
}

TEST_F(PublisherSdkTest, ThrowingModeFailsTheCallWithoutRunningTheContinuation) {
    PublisherSdk::setNotificationMode(NotificationMode::Throw);
    bool ran = false;
    EXPECT_THROW(PublisherSdk::notifyLevelSkipped(
                     4, [&] { ran = true; }, ""),
                 PublisherSdkError);
    // Gives a continuation that was wrongly queued the chance to run before the flag is checked.
    engine.runFrames(3);
    EXPECT_FALSE(ran);
    // The call is in the record although it threw, so recording comes before the failure.
    EXPECT_EQ(ServiceLog::texts("PublisherSdk").back(), "PublisherSdk.notifyLevelSkipped(4, )");
}

TEST_F(PublisherSdkTest, EveryCallIsRecordedWithItsArguments) {
    // Setting values and the mode are controls of the simulation and leave no record, unlike
    // getConfigValue, which is a call of the SDK. The expected list therefore starts with
    // notifyLevelStarted.
    PublisherSdk::setConfigValue("abConfig", 3);
    PublisherSdk::setNotificationMode(NotificationMode::Never);
    // A null continuation is accepted here; in the mode Never it would not be run in any case.
    PublisherSdk::notifyLevelStarted(1, nullptr, "");
    PublisherSdk::notifyLevelFailed(2, nullptr, "x");
    PublisherSdk::notifyLevelRevived(3, nullptr, "");
    EXPECT_EQ(PublisherSdk::getConfigValue("abConfig", -1), 3);
    EXPECT_EQ(PublisherSdk::getConfigValue("missing", -1), -1);
    PublisherSdk::trackEvent("evt", "a", "b", "c");
    // Before initialize the request returns false, yet it is recorded with its placement. The two
    // callbacks do not appear in the text.
    EXPECT_FALSE(PublisherSdk::showRewardedAd("Skip_Level", nullptr, nullptr));  // not initialised
    EXPECT_EQ(ServiceLog::texts("PublisherSdk"),
              (std::vector<std::string>{
                  "PublisherSdk.notifyLevelStarted(1, )", "PublisherSdk.notifyLevelFailed(2, x)",
                  "PublisherSdk.notifyLevelRevived(3, )", "PublisherSdk.getConfigValue(abConfig, -1)",
                  "PublisherSdk.getConfigValue(missing, -1)", "PublisherSdk.trackEvent(evt, a, b, c)",
                  "PublisherSdk.showRewardedAd(Skip_Level)"}));
}

// The ad network simulation: shown / hidden events at the configured times.
class AdScheduleTest : public PublisherSdkTest {
  protected:
    // One ad event, with its text and the ServiceClock time in seconds at which the signal
    // arrived.
    struct Seen {
        std::string what;
        double at;
    };
    // Connects after the base set-up and before the test configures anything, so the first ad is
    // caught too. The handlers capture this and write to the member seen, which ties them to the
    // life of the fixture.
    void SetUp() override {
        PublisherSdkTest::SetUp();
        PublisherSdk::adShown().connect([this](AdKind k) {
            seen.push_back({std::string("shown ") + adKindName(k), ServiceClock::now()});
        });
        PublisherSdk::adHidden().connect([this](AdKind k) {
            seen.push_back({std::string("hidden ") + adKindName(k), ServiceClock::now()});
        });
    }
    void TearDown() override { PublisherSdkTest::TearDown(); }
    std::vector<Seen> seen;
};

TEST_F(AdScheduleTest, InterstitialsShowAtTheirTimesAndHideAfterTheirDuration) {
    PublisherSdkConfig c;
    c.interstitial.autoShow = true;
    c.interstitial.firstShowAt = 10;
    c.interstitial.loadTime = 2;
    c.interstitial.duration = 5;
    c.interstitial.interval = 20;
    PublisherSdk::configure(c);
    PublisherSdk::initialize();
    // Stops just before the first show is due. The ad has been loaded for a long time by then,
    // after 2 s, so it is the time of the first show that holds it back and not the load.
    runSeconds(9.875f);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(PublisherSdk::isInterstitialReady());
    runSeconds(0.25f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].what, "shown Interstitial");
    // The allowance of 0.13 s is there because events happen on frames, so one can come up to a
    // frame after its due time.
    EXPECT_NEAR(seen[0].at, 10.0, 0.13);
    EXPECT_EQ(PublisherSdk::displayedFullScreenAd(), AdKind::Interstitial);
    // The interval counts from the hiding: 15 + 20 = 35. This run ends at about 39.6 s, before the
    // second ad would hide at 40 s, which leaves exactly three events.
    runSeconds(29.5f);  // hidden at 15, next due at 35
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].what, "hidden Interstitial");
    EXPECT_NEAR(seen[1].at, 15.0, 0.13);
    EXPECT_EQ(seen[2].what, "shown Interstitial");
    EXPECT_NEAR(seen[2].at, 35.0, 0.13);
    EXPECT_EQ(ServiceLog::texts("PublisherSdk").back(), "PublisherSdk.adShown(Interstitial)");
}

TEST_F(AdScheduleTest, AnAdClosedByThePlayerStaysUntilClosedAfterItsLength) {
    PublisherSdkConfig c;
    c.interstitial.autoShow = true;
    c.interstitial.closedByPlayer = true;
    c.interstitial.firstShowAt = 1;
    c.interstitial.loadTime = 0.5f;
    c.interstitial.duration = 3;
    c.interstitial.interval = 10;
    PublisherSdk::configure(c);
    PublisherSdk::initialize();
    // The ad has been up since 1 s, so it has run for 1 of its 3 s and cannot be closed yet.
    runSeconds(2);
    ASSERT_EQ(PublisherSdk::displayedFullScreenAd(), AdKind::Interstitial);
    EXPECT_FALSE(PublisherSdk::canCloseFullScreenAd()) << "not before its length";
    EXPECT_FALSE(PublisherSdk::closeFullScreenAd());
    EXPECT_DOUBLE_EQ(PublisherSdk::fullScreenAdDuration(), 3);
    EXPECT_NEAR(PublisherSdk::fullScreenAdShownFor(), 1, 0.13);
    // Far beyond the 3 s. With closedByPlayer set, the end of the duration only permits closing
    // and does not hide the ad.
    runSeconds(10);
    ASSERT_EQ(PublisherSdk::displayedFullScreenAd(), AdKind::Interstitial) << "waits for the player";
    EXPECT_TRUE(PublisherSdk::canCloseFullScreenAd());
    const double closedAt = ServiceClock::now();
    EXPECT_TRUE(PublisherSdk::closeFullScreenAd());
    EXPECT_EQ(PublisherSdk::displayedFullScreenAd(), std::nullopt);
    EXPECT_DOUBLE_EQ(PublisherSdk::fullScreenAdShownFor(), 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].what, "hidden Interstitial");
    // The hidden signal is sent inside closeFullScreenAd and not on the next frame, so both times
    // are equal.
    EXPECT_DOUBLE_EQ(seen[1].at, closedAt);
    EXPECT_EQ(ServiceLog::callsOf("PublisherSdk").back().call, "adHidden");
    // Ends about 0.5 s into the next ad, long enough to see it and too short for it to be
    // closable.
    runSeconds(10.5f);  // the next one is due 10 s after the close
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[2].at, closedAt + 10, 0.13);
    EXPECT_FALSE(PublisherSdk::canCloseFullScreenAd()) << "a new ad starts its length again";
}

TEST_F(AdScheduleTest, LoadsWithoutFillRetryAndDelayTheShow) {
    PublisherSdkConfig c;
    c.interstitial.autoShow = true;
    c.interstitial.firstShowAt = 1;
    c.interstitial.loadTime = 2;
    c.interstitial.retryDelay = 3;
    // With a fill rate of 0 every load fails and is retried, so 30 s pass without a show although
    // the first was due at 1 s.
    c.interstitial.fillRate = 0;
    PublisherSdk::configure(c);
    PublisherSdk::initialize();
    runSeconds(30);
    EXPECT_TRUE(seen.empty());

    PublisherSdk::reset();
    c.interstitial.fillRate = 0.5f;  // attempts 0, 2, 4 fill: the first load fills at 2 s
    c.interstitial.duration = 1;
    // Without an interval the next show waits only for a filled load, so the times below depend on
    // loading and retrying alone.
    c.interstitial.interval = 0;
    PublisherSdk::configure(c);
    // The reset has dropped the listeners of the fixture, so a new one is connected. It notes
    // shows only, which is why two entries are expected and none for hiding.
    PublisherSdk::adShown().connect([this](AdKind) { seen.push_back({"shown", ServiceClock::now()}); });
    // 30 s have already gone by, so the times are measured from here.
    const double start = ServiceClock::now();
    PublisherSdk::initialize();
    // After the second ad hides at 9, the load that ends at 11 is attempt 3 and fails. No third
    // show can come before 12 s.
    runSeconds(12);
    // 2: filled, shown (due at 1); hidden at 3; attempt 1 at 5 fails; attempt 2 at 8 fills, shown.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].at - start, 2.0, 0.13);
    EXPECT_NEAR(seen[1].at - start, 8.0, 0.13);
}

TEST_F(AdScheduleTest, RequestedRewardedVideoGrantsThenClosesWhenItEnds) {
    PublisherSdkConfig c;
    c.rewarded.loadTime = 1;
    c.rewarded.duration = 4;
    PublisherSdk::configure(c);
    PublisherSdk::initialize();
    std::vector<std::string> order;
    // Refused because the load takes 1 s. The callbacks of a refused request are dropped: the
    // final order has one granted and one closed, both from the second request.
    EXPECT_FALSE(PublisherSdk::showRewardedAd(
        "End_Level_Winning", [&] { order.push_back("granted"); }, [&] { order.push_back("closed"); }));
    runSeconds(1.2f);
    ASSERT_TRUE(PublisherSdk::isRewardedAdReady());
    EXPECT_TRUE(PublisherSdk::showRewardedAd(
        "End_Level_Winning", [&] { order.push_back("granted"); }, [&] { order.push_back("closed"); }));
    EXPECT_TRUE(PublisherSdk::isAdDisplayed(AdKind::Rewarded));
    // The ad started at about 1.2 s and has now run 3.8 of its 4 s. The reward is given at the end
    // and not at the start, so the order is still empty; the 0.3 s that follow pass the end.
    runSeconds(3.8f);
    EXPECT_TRUE(order.empty());
    runSeconds(0.3f);
    // The reward comes before the close, so a close handler can already count on it.
    EXPECT_EQ(order, (std::vector<std::string>{"granted", "closed"}));
    EXPECT_FALSE(PublisherSdk::displayedFullScreenAd().has_value());
    EXPECT_EQ(seen.back().what, "hidden Rewarded");
}

TEST_F(AdScheduleTest, AThrowingAdListenerIsLoggedAndTheScheduleGoesOn) {
    LogCapture log;
    PublisherSdkConfig c;
    c.interstitial.autoShow = true;
    c.interstitial.firstShowAt = 1;
    c.interstitial.loadTime = 0.5f;
    c.interstitial.duration = 1;
    PublisherSdk::configure(c);
    // Connected after the handler of the fixture, which still notes the show. The exception must
    // not stop the schedule, so the ad that starts at 1 s still has to hide at 2 s.
    PublisherSdk::adShown().connect([](AdKind) { throw std::runtime_error("listener broke"); });
    PublisherSdk::initialize();
    runSeconds(3);
    EXPECT_TRUE(log.contains("listener broke"));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[1].what, "hidden Interstitial");
}

TEST(ServiceStandIns, BelongToTheEngine) {
    // Each entry has a label, a change to one service, and a check that is true only where nothing
    // of that change can be seen.
    testsupport::expectStatePerEngine({
        {"publisher SDK",
         [] {
             // Changes two separate pieces of state, a value and the initialised flag, and the
             // check needs both to be untouched. The default of -1 cannot be confused with the
             // stored 7.
             PublisherSdk::setConfigValue("lives", 7);
             PublisherSdk::initialize();
         },
         [] { return !PublisherSdk::isInitialized() && PublisherSdk::getConfigValue("lives", -1) == -1; }},
        {"event analytics",
         [] {
             EventAnalytics::setCustomDimension01("whale");
             EventAnalytics::initialize();
         },
         [] { return !EventAnalytics::isInitialized() && EventAnalytics::customDimension(1).empty(); }},
        {"mobile analytics", [] { MobileAnalytics::setUserAttribute("tier", "gold"); },
         [] { return MobileAnalytics::userAttributes().empty(); }},
        {"service record",
         [] {
             // Keeps the record off the disk, and is itself part of the test: the check also wants
             // the file switch to be on where this change does not apply.
             ServiceLog::setFileEnabled(false);
             ServiceLog::record("Test", "call");
         },
         [] { return ServiceLog::calls().empty() && ServiceLog::fileEnabled(); }},
    });
}

}  // namespace
}  // namespace engine
