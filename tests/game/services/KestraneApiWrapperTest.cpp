/*
 * Checks the static calls of KestraneApiWrapper by what they log and by how often they run the
 * continuation they are given. A level notification is logged, passed to PublisherSdk and
 * continued when the SDK answers; if the SDK throws, the wrapper logs the error and the
 * continuation still runs once. The tests set the SDK to answer later, at once or with an
 * exception to reach each path. Ad calls return fixed answers without reaching the SDK, and
 * configuration is read from PublisherSdk for numbers and from EventAnalytics for strings.
 */
#include "game/services/KestraneApiWrapper.h"

#include <stdexcept>

#include "engine/app/application.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::NotificationMode;
using engine::PublisherSdk;
using engine::ServiceLog;

class KestraneApiWrapperTest : public gametest::GameServicesTest {
  protected:
    void TearDown() override { engine::Application::reset(); }

    // One row for each level notification, so that all of them are held to the same contract. The
    // texts have level 12 written into them, so a test that walks the rows must pass 12.
    struct Notification {
        void (*notify)(int64_t, KestraneApiWrapper::Action);
        const char* logLine;
        // Compared as a whole line, so the blank after the comma has to match as well.
        const char* sdkCall;
        const char* errorLine;
    };
    static constexpr Notification kNotifications[] = {
        {&KestraneApiWrapper::notifyLevelStarted, "KestraneApi -> [ANALYTICS] NotifyLevelStarted(12)",
         "PublisherSdk.notifyLevelStarted(12, )", "[ANALYTICS] Error notifying level start"},
        {&KestraneApiWrapper::notifyLevelFailed, "KestraneApi -> [ANALYTICS] NotifyLevelFailed(12)",
         "PublisherSdk.notifyLevelFailed(12, )", "[ANALYTICS] Error notifying level failed"},
        {&KestraneApiWrapper::notifyLevelCompleted, "KestraneApi -> [ANALYTICS] NotifyLevelCompleted(12)",
         "PublisherSdk.notifyLevelCompleted(12, )", "[ANALYTICS] Error notifying level complete"},
        {&KestraneApiWrapper::notifyLevelSkipped, "KestraneApi -> [ANALYTICS] NotifyLevelSkipped(12)",
         "PublisherSdk.notifyLevelSkipped(12, )", "[ANALYTICS] Error notifying level skipped"},
        {&KestraneApiWrapper::notifyLevelRevived, "KestraneApi -> [ANALYTICS] NotifyLevelRevived(12)",
         "PublisherSdk.notifyLevelRevived(12, )", "[ANALYTICS] Error notifying level revived"},
    };
};

TEST_F(KestraneApiWrapperTest, LevelNotificationsAreLoggedAndTheSdkRunsTheContinuationOnce) {
    for (const Notification& n : kNotifications) {
        SCOPED_TRACE(n.sdkCall);
        // The SDK's texts are compared as a complete list of one entry, so the call made for the
        // previous row has to go first.
        ServiceLog::clear();
        int runs = 0;
        n.notify(12, [&] { ++runs; });
        EXPECT_TRUE(log.contains(n.logLine));
        EXPECT_EQ(ServiceLog::texts("PublisherSdk"), std::vector<std::string>{n.sdkCall});
        EXPECT_EQ(runs, 0) << "the SDK finishes later";
        step(3);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(KestraneApiWrapperTest, AThrowingSdkIsLoggedAndTheContinuationRunsExactlyOnce) {
    PublisherSdk::setNotificationMode(NotificationMode::Throw);
    for (const Notification& n : kNotifications) {
        SCOPED_TRACE(n.sdkCall);
        // Each row must produce its own error and exception entries; those left by the row before
        // would hide a missing one.
        log.clear();
        int runs = 0;
        EXPECT_NO_THROW(n.notify(12, [&] { ++runs; }));
        // No frame has passed yet: after a failure the continuation runs inside the notify call,
        // so the game flow is not left waiting for an answer.
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, n.errorLine));
        EXPECT_TRUE(log.containsLevel(engine::LogLevel::Exception, ""));
        // These frames would bring out a second, late run.
        step(3);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(KestraneApiWrapperTest, AContinuationThatThrowsInsideTheSdkIsNotRunAgain) {
    // In this mode the SDK runs the continuation within the notify call, so the continuation's own
    // exception travels back through the SDK to the wrapper. The wrapper has to tell this from an
    // SDK that failed before continuing: running the callback again would make the count 2 and
    // advance the game twice.
    PublisherSdk::setNotificationMode(NotificationMode::Immediate);
    int runs = 0;
    EXPECT_NO_THROW(KestraneApiWrapper::notifyLevelSkipped(4, [&] {
        ++runs;
        throw std::runtime_error("advance failed");
    }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains("[ANALYTICS] Error notifying level skipped"));
    EXPECT_TRUE(log.contains("advance failed"));
}

TEST_F(KestraneApiWrapperTest, ASkippedStartStillRunsItsContinuationAndOnlyOnce) {
    // The flag works for one start. That start is neither logged nor sent, but its continuation
    // runs at once and the flag drops back to false.
    KestraneApiWrapper::avoidIssuingStartEventNextTime = true;
    int runs = 0;
    KestraneApiWrapper::notifyLevelStarted(7, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(KestraneApiWrapper::avoidIssuingStartEventNextTime);
    EXPECT_TRUE(ServiceLog::texts("PublisherSdk").empty());
    EXPECT_FALSE(log.contains("NotifyLevelStarted"));
    // With the flag spent, the same level is reported normally. A null continuation is accepted,
    // also when the SDK answers during the frames below.
    KestraneApiWrapper::notifyLevelStarted(7, nullptr);
    EXPECT_EQ(ServiceLog::texts("PublisherSdk"),
              std::vector<std::string>{"PublisherSdk.notifyLevelStarted(7, )"});
    step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(KestraneApiWrapperTest, AMissedRewardOpportunityRunsItsActionOnceEvenWhenItThrows) {
    int runs = 0;
    KestraneApiWrapper::notifyRewardedVideoOpportunityMissed([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains("KestraneApi -> [ANALYTICS] NotifyRewardedVideoOpportunityMissed()"));
    // The action runs during the call, taking the count from 1 to 2, and its exception ends in the
    // log instead of reaching the caller.
    EXPECT_NO_THROW(KestraneApiWrapper::notifyRewardedVideoOpportunityMissed([&] {
        ++runs;
        throw std::runtime_error("listener failed");
    }));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(
        log.containsLevel(engine::LogLevel::Error, "[ANALYTICS] Error notifying reward opportunity missed"));
    // A null action must be tolerated; reaching the end of the test is the check.
    KestraneApiWrapper::notifyRewardedVideoOpportunityMissed(nullptr);
}

TEST_F(KestraneApiWrapperTest, AdOperationsAreFixedAnswersThatOnlyLog) {
    EXPECT_FALSE(KestraneApiWrapper::showInterstitialAd());
    EXPECT_FALSE(KestraneApiWrapper::isRewardAdReady());
    EXPECT_FALSE(KestraneApiWrapper::isAdBeforeWin());
    KestraneApiWrapper::setAdBeforeWin(true);
    KestraneApiWrapper::trackEvent("evt", "a", "b", "c");
    EXPECT_FALSE(KestraneApiWrapper::isIntertitialAdReady());
    EXPECT_FALSE(KestraneApiWrapper::isPlaytime());
    EXPECT_EQ(KestraneApiWrapper::getInterstitialStartLevel(), 0);
    // Five of the calls are checked by their log lines; the last three getters are checked by
    // their return values alone.
    for (const char* line :
         {"KestraneApi -> showInterstitialAd()", "KestraneApi -> isRewardAdReady()",
          "KestraneApi -> [ANALYTICS] isAdBeforeWin()", "KestraneApi -> [ANALYTICS] setAdBeforeWin(True)",
          "KestraneApi -> [ANALYTICS] TrackEvent(evt, a, b, c)"})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_TRUE(ServiceLog::texts("PublisherSdk").empty()) << "nothing is sent";
}

TEST_F(KestraneApiWrapperTest, RemoteConfigurationReadsBothServices) {
    PublisherSdk::setConfigValue("abConfig", 3);
    EXPECT_EQ(KestraneApiWrapper::getConfigValue("abConfig", -1), 3);
    // A key the SDK does not know gives back the caller's default, here -1.
    EXPECT_EQ(KestraneApiWrapper::getConfigValue("missing", -1), -1);
    engine::EventAnalytics::setRemoteConfigValue("greeting", "hello");
    engine::EventAnalytics::initialize();
    // Gives the analytics service two frames after initialization before its value is read.
    step(2);
    EXPECT_EQ(KestraneApiWrapper::getConfigString("greeting"), "hello");
    engine::EventAnalytics::setRemoteConfigFailure(true);
    // A failing service yields an empty string and a logged exception, so callers need no handler
    // of their own.
    EXPECT_EQ(KestraneApiWrapper::getConfigString("greeting"), "");
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Exception, ""));
}

TEST_F(KestraneApiWrapperTest, PrivacyPageOpensThePublishersAddress) {
    KestraneApiWrapper::showPrivacyPage();
    // The expected address is taken from the SDK itself, so the test does not keep a second copy
    // of it.
    EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{PublisherSdk::privacyPolicyUrl()});
}

}  // namespace
