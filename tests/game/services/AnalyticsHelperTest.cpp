/*
 * Checks which analytics service each forwarder writes to, with which texts and how many frames
 * later. Events are notified on helper components, delivered on later frames and read back from
 * ServiceLog as text. ConfigAnalyticsHelper feeds EventAnalytics, ProgressionAnalyticsHelper feeds
 * MobileAnalytics and KestraneHelper feeds PublisherSdk, which also has to be ready. The later
 * tests cover a publisher that is late or never ready, forwarders that are switched off or
 * destroyed, and a handler that throws.
 */
#include "game/core/AnalyticsHelper.h"

#include <functional>

#include "game/services/AttributionAnalyticsHelper.h"
#include "game/services/ConfigAnalyticsHelper.h"
#include "game/services/KestraneHelper.h"
#include "game/services/MetricsAnalyticsHelper.h"
#include "game/services/ProgressionAnalyticsHelper.h"
#include "game/services/SocialAnalyticsHelper.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::ServiceLog;

class AnalyticsHelperTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        engine::PublisherSdk::initialize();
        step();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // publisher that isn't ready.
        ASSERT_TRUE(engine::PublisherSdk::isReady());
        // Emptied last, so anything logged during start-up can't mix with the events a test
        // expects.
        ServiceLog::clear();
    }

    // Filters by service, so the tests compare the order of calls within one service but not
    // between services.
    static std::vector<std::string> texts(const char* service) { return ServiceLog::texts(service); }

    // Each forwarder kind on the game manager's object, as the game controller collects them.
    template <class Helper>
    Helper* add() {
        return gameObject->addComponent<Helper>();
    }

    // Every event once: start, complete, fail, skip, restart, excessive failures, then the three steps.
    static void notifyAll(AnalyticsHelper& h, int index, bool isSpecial, const std::string& pack,
                          int specialIndex) {
        // The fixed failure count 3 and step 2 are the source of "Step2" in the expected texts.
        // The three step calls take neither the special flag nor the pack, so a special level's
        // steps are reported like those of an ordinary level.
        h.notifyLevelStarted(index, isSpecial, pack, specialIndex);
        h.notifyLevelComplete(index, isSpecial, pack, specialIndex);
        h.notifyLevelFailed(index, "Level failed", isSpecial, pack, specialIndex);
        h.notifyLevelSkipped(index, isSpecial, pack, specialIndex);
        h.notifyLevelRestarted(index, isSpecial, pack, specialIndex);
        h.notifyLevelExcessiveFailures(index, 3, isSpecial, pack, specialIndex);
        h.notifyLevelStepStarted(index, 2);
        h.notifyLevelStepComplete(index, 2);
        h.notifyLevelStepFailed(index, 2);
    }
};

// Nothing is sent during the call itself. After one frame the event and mobile services have their
// entry, and the publisher's follows after the second. Checking that the publisher's list is still
// empty in between pins down that extra frame.
TEST_F(AnalyticsHelperTest, ALevelStartReachesTheServicesOneFrameLaterAndThePublisherTwo) {
    AnalyticsHelper* helpers[] = {add<ConfigAnalyticsHelper>(), add<ProgressionAnalyticsHelper>(),
                                  add<KestraneHelper>()};
    for (AnalyticsHelper* h : helpers)
        h->notifyLevelStarted(12, false, "", 0);
    EXPECT_TRUE(ServiceLog::calls().empty()) << "the caller returns at once";
    step();
    EXPECT_EQ(texts("EventAnalytics"),
              std::vector<std::string>{"EventAnalytics.addProgressionEvent(Start, 12, , )"});
    EXPECT_EQ(texts("MobileAnalytics"),
              std::vector<std::string>{"MobileAnalytics.trackProgressionEvent(Started, Levels, 12)"});
    EXPECT_TRUE(texts("PublisherSdk").empty());
    EXPECT_TRUE(log.contains("[ANALYTICS] Qela: Level Start 12"));
    step();
    EXPECT_EQ(texts("PublisherSdk"), std::vector<std::string>{"PublisherSdk.notifyLevelStarted(12, )"});
    EXPECT_TRUE(log.contains("Issuing level start analytics 12"));
    EXPECT_TRUE(log.contains("KestraneApi -> [ANALYTICS] NotifyLevelStarted(12)"));
}

// All nine events are notified within one frame and arrive together on the next, in the order of
// the calls. Skips, restarts and excessive failures go out as error events, and steps as design
// events. The failure reason and the failure count don't appear in the texts.
TEST_F(AnalyticsHelperTest, EventAnalyticsGetsEveryEventInItsOwnTexts) {
    auto* helper = add<ConfigAnalyticsHelper>();
    notifyAll(*helper, 7, false, "", 0);
    step();
    EXPECT_EQ(texts("EventAnalytics"),
              (std::vector<std::string>{"EventAnalytics.addProgressionEvent(Start, 7, , )",
                                        "EventAnalytics.addProgressionEvent(Complete, 7, , )",
                                        "EventAnalytics.addProgressionEvent(Fail, 7, , )",
                                        "EventAnalytics.addErrorEvent(Warning, Level Skipped 7)",
                                        "EventAnalytics.addErrorEvent(Info, Level Restart 7)",
                                        "EventAnalytics.addErrorEvent(Warning, Excessive Failures 7)",
                                        "EventAnalytics.addDesignEvent(Level7:Step2:Start)",
                                        "EventAnalytics.addDesignEvent(Level7:Step2:Complete)",
                                        "EventAnalytics.addDesignEvent(Level7:Step2:Fail)"}));
    for (const char* line : {"[ANALYTICS] Qela: Level Complete 7", "[ANALYTICS] Qela: Level Failed 7",
                             "[ANALYTICS] Qela: Level Skipped 7", "[ANALYTICS] Qela: Level Restart 7"})
        EXPECT_TRUE(log.contains(line)) << line;
}

// The level index 12 and the special index 3 differ on purpose, so the texts show which was used:
// the pack events carry 3, the step events 12.
TEST_F(AnalyticsHelperTest, SpecialLevelsUseThePackTextsAndNeverReachThePublisher) {
    auto* config = add<ConfigAnalyticsHelper>();
    auto* progression = add<ProgressionAnalyticsHelper>();
    auto* publisher = add<KestraneHelper>();
    for (AnalyticsHelper* h : std::initializer_list<AnalyticsHelper*>{config, progression, publisher})
        notifyAll(*h, 12, true, "", 3);
    // Three frames are more than the two an ordinary start needs to reach the publisher, so an
    // empty list means that nothing was sent, not that it is late.
    step(3);
    EXPECT_EQ(
        texts("EventAnalytics"),
        (std::vector<std::string>{
            "EventAnalytics.addDesignEvent(PackStart3)", "EventAnalytics.addDesignEvent(PackDone3)",
            "EventAnalytics.addDesignEvent(PackFail3)", "EventAnalytics.addErrorEvent(Warning, Skipped 3)",
            "EventAnalytics.addErrorEvent(Info, Restart 3)",
            "EventAnalytics.addErrorEvent(Warning, Excessive Fail 3)",
            "EventAnalytics.addDesignEvent(Level12:Step2:Start)",
            "EventAnalytics.addDesignEvent(Level12:Step2:Complete)",
            "EventAnalytics.addDesignEvent(Level12:Step2:Fail)"}));
    // Only five of the nine events arrive here. Skip, restart, excessive failures and the failed
    // step leave no entry with this service.
    EXPECT_EQ(texts("MobileAnalytics"),
              (std::vector<std::string>{"MobileAnalytics.trackProgressionEvent(Started, , 3)",
                                        "MobileAnalytics.trackProgressionEvent(Completed, , 3)",
                                        "MobileAnalytics.trackProgressionEvent(Failed, , 3)",
                                        "MobileAnalytics.trackProgressionEvent(Started, Level12, Step2)",
                                        "MobileAnalytics.trackProgressionEvent(Completed, Level12, Step2)"}));
    EXPECT_TRUE(texts("PublisherSdk").empty());
}

// The order of arrival differs from the order of the calls. The failure is notified third but is
// there after one frame, while the start and the completion need two.
TEST_F(AnalyticsHelperTest, ThePublisherHearsStartsCompletionsAndFailuresOnly) {
    auto* publisher = add<KestraneHelper>();
    notifyAll(*publisher, 5, false, "", 0);
    step();
    EXPECT_EQ(texts("PublisherSdk"), std::vector<std::string>{"PublisherSdk.notifyLevelFailed(5, )"})
        << "a failure goes at once";
    step();
    EXPECT_EQ(texts("PublisherSdk"), (std::vector<std::string>{"PublisherSdk.notifyLevelFailed(5, )",
                                                               "PublisherSdk.notifyLevelStarted(5, )",
                                                               "PublisherSdk.notifyLevelCompleted(5, )"}));
    // Ten more frames leave time for stragglers, so the count of three shows that the other six
    // events are not forwarded.
    step(10);
    EXPECT_EQ(texts("PublisherSdk").size(), 3u);
}

TEST_F(AnalyticsHelperTest, AStartBeforeThePublisherIsReadyIsRetriedOnceAfter5Seconds) {
    // The fixture has already made the SDK ready, so it is reset first and then configured before
    // being initialized again. The delay of 100 s keeps it unready for the whole test.
    engine::PublisherSdk::reset();
    engine::PublisherSdkConfig config;
    config.readyDelay = 100;
    engine::PublisherSdk::configure(config);
    engine::PublisherSdk::initialize();
    ServiceLog::clear();
    auto* publisher = add<KestraneHelper>();
    publisher->notifyLevelStarted(9, false, "", 0);
    publisher->notifyLevelComplete(9, false, "", 0);
    publisher->notifyLevelFailed(9, "x", false, "", 0);
    // Two frames are enough for the start to find the publisher unready and log that it will
    // retry.
    step(2);
    EXPECT_EQ(log.count("Retrying level start analytics 9"), 1u);
    // The checks fall at about 4.9 and 5.1 s, on either side of the retry. When that fails too,
    // the start is given up with a log line. The completion and the failure are dropped as well.
    runSeconds(4.9f);
    EXPECT_FALSE(log.contains("Unable to log level start"));
    runSeconds(0.2f);
    EXPECT_EQ(log.count("Retrying level start analytics 9"), 1u) << "one retry only";
    EXPECT_TRUE(log.contains("Unable to log level start"));
    EXPECT_TRUE(texts("PublisherSdk").empty()) << "all three dropped";
}

TEST_F(AnalyticsHelperTest, ARetriedStartIsSentWhenThePublisherBecameReady) {
    engine::PublisherSdk::reset();
    engine::PublisherSdkConfig config;
    // Ready after 3 s: too late for the first attempt but in time for the retry at 5 s. The wait
    // of 5.2 s covers that retry.
    config.readyDelay = 3;
    engine::PublisherSdk::configure(config);
    engine::PublisherSdk::initialize();
    ServiceLog::clear();
    auto* publisher = add<KestraneHelper>();
    publisher->notifyLevelStarted(9, false, "", 0);
    runSeconds(5.2f);
    EXPECT_EQ(texts("PublisherSdk").back(), "PublisherSdk.notifyLevelStarted(9, )");
}

// The base class can be added as a component by itself, and its event handlers send nothing. The
// three derived helpers here behave the same, so all nine events pass through each of them without
// a service call.
TEST_F(AnalyticsHelperTest, ForwardersWithoutOverridesSendNothing) {
    AnalyticsHelper* helpers[] = {add<AnalyticsHelper>(), add<AttributionAnalyticsHelper>(),
                                  add<MetricsAnalyticsHelper>(), add<SocialAnalyticsHelper>()};
    for (AnalyticsHelper* h : helpers)
        notifyAll(*h, 4, false, "", 0);
    step(3);
    EXPECT_TRUE(ServiceLog::calls().empty());
}

// Two ways to lose a pending event. The first is notified and its forwarder disabled before
// delivery; enabling it again must not bring the event back. The second is still waiting when the
// component is destroyed. The single check at the end covers both.
TEST_F(AnalyticsHelperTest, ASwitchedOffForwarderDropsItsPendingEvents) {
    auto* config = add<ConfigAnalyticsHelper>();
    config->notifyLevelStarted(1, false, "", 0);
    config->setEnabled(false);
    step(2);
    config->setEnabled(true);
    config->notifyLevelStarted(2, false, "", 0);
    engine::destroy(config);
    step(2);
    EXPECT_TRUE(texts("EventAnalytics").empty());
}

TEST_F(AnalyticsHelperTest, AThrowingServiceEndsOnlyThatEvent) {
    auto* config = add<ConfigAnalyticsHelper>();
    auto* progression = add<ProgressionAnalyticsHelper>();
    engine::GameObject* other = engine::GameObject::create("Other");
    // Overrides the delivery handler, not the notify call, so the exception is raised on the later
    // frame and not in the caller.
    struct Throwing : AnalyticsHelper {
        void onLevelStarted(int, bool, const std::string&, int) override {
            throw std::runtime_error("service down");
        }
    };
    auto* throwing = other->addComponent<Throwing>();
    // Notified before the others, so that its failure would get in their way if it stopped the
    // frame's remaining deliveries. The message must reach the log, and each of the other two
    // services must still get its one event.
    throwing->notifyLevelStarted(3, false, "", 0);
    config->notifyLevelStarted(3, false, "", 0);
    progression->notifyLevelStarted(3, false, "", 0);
    step();
    EXPECT_TRUE(log.contains("service down"));
    EXPECT_EQ(texts("EventAnalytics").size(), 1u);
    EXPECT_EQ(texts("MobileAnalytics").size(), 1u);
}

}  // namespace
