#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "services_fixture.h"

namespace engine {
namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventAnalyticsRecordsEveryCallWithItsArguments) {
    EventAnalytics::addProgressionEvent(ProgressionStatus::Start, "12");
    EventAnalytics::addProgressionEvent(ProgressionStatus::Fail, "12", "a", "b", 40);
    EventAnalytics::addDesignEvent("Level7:Step2:Complete");
    EventAnalytics::addDesignEvent("PackStart3", 1.5f);
    EventAnalytics::addErrorEvent(ErrorSeverity::Warning, "Level Skipped 12");
    EventAnalytics::setCustomDimension02("ab-1");
    EXPECT_EQ(EventAnalytics::customDimension(2), "ab-1");
    EXPECT_EQ(ServiceLog::texts("EventAnalytics"),
              (std::vector<std::string>{"EventAnalytics.addProgressionEvent(Start, 12, , )",
                                        "EventAnalytics.addProgressionEvent(Fail, 12, a, b, 40)",
                                        "EventAnalytics.addDesignEvent(Level7:Step2:Complete)",
                                        "EventAnalytics.addDesignEvent(PackStart3, 1.5)",
                                        "EventAnalytics.addErrorEvent(Warning, Level Skipped 12)",
                                        "EventAnalytics.setCustomDimension02(ab-1)"}));
}

TEST_F(AnalyticsTest, RemoteConfigurationArrivesAfterInitialisation) {
    EventAnalytics::setRemoteConfigValue("forcedAB", "variantB");
    EventAnalytics::setABTesting("test-7", "B");
    int readyEvents = 0;
    EventAnalytics::remoteConfigsReady().connect([&] { ++readyEvents; });
    EventAnalytics::initialize();
    EXPECT_FALSE(EventAnalytics::isRemoteConfigsReady());
    EXPECT_EQ(EventAnalytics::getRemoteConfigsValueAsString("forcedAB", "none"), "none");
    engine.step(0.1f);
    EXPECT_TRUE(EventAnalytics::isRemoteConfigsReady());
    EXPECT_EQ(readyEvents, 1);
    EXPECT_EQ(EventAnalytics::getRemoteConfigsValueAsString("forcedAB", "none"), "variantB");
    EXPECT_EQ(EventAnalytics::getRemoteConfigsValueAsString("other"), "");
    EXPECT_EQ(EventAnalytics::getABTestingId(), "test-7");
    EXPECT_EQ(EventAnalytics::getABTestingVariantId(), "B");
    EventAnalytics::setRemoteConfigFailure(true);
    EXPECT_THROW(EventAnalytics::getRemoteConfigsValueAsString("forcedAB"), EventAnalyticsError);
}

TEST_F(AnalyticsTest, MobileAnalyticsFinishesInitialisingOnTheNextFrame) {
    int finished = 0;
    MobileAnalytics::initializationFinished().connect([&] { ++finished; });
    MobileAnalytics::initialize();
    EXPECT_FALSE(MobileAnalytics::isInitialized());
    engine.step(0.1f);
    EXPECT_TRUE(MobileAnalytics::isInitialized());
    EXPECT_EQ(finished, 1);
    MobileAnalytics::setUserAttribute("cohort", "7");
    MobileAnalytics::trackProgressionEvent(ProgressionType::Started, "Levels", "12");
    MobileAnalytics::trackProgressionEvent(ProgressionType::Completed, "Level7", "Step2", 3);
    EXPECT_EQ(MobileAnalytics::userAttributes().at("cohort"), "7");
    EXPECT_EQ(
        ServiceLog::texts("MobileAnalytics"),
        (std::vector<std::string>{"MobileAnalytics.initialize()", "MobileAnalytics.initializationFinished()",
                                  "MobileAnalytics.setUserAttribute(cohort, 7)",
                                  "MobileAnalytics.trackProgressionEvent(Started, Levels, 12)",
                                  "MobileAnalytics.trackProgressionEvent(Completed, Level7, Step2, 3)"}));
}

TEST_F(AnalyticsTest, RecordsAreAppendedAsJsonLinesInTheDataFolder) {
    engine.step(0.5f);
    EventAnalytics::addDesignEvent("first \"quoted\"");
    MobileAnalytics::trackProgressionEvent(ProgressionType::Failed, "Levels", "3");
    std::ifstream in(ServiceLog::file());
    ASSERT_TRUE(in) << ServiceLog::file();
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "EventAnalytics");
    EXPECT_EQ(lines[0]["call"], "addDesignEvent");
    EXPECT_EQ(lines[0]["args"], nlohmann::json::array({"first \"quoted\""}));
    EXPECT_EQ(lines[0]["frame"], 1);
    EXPECT_FLOAT_EQ(lines[0]["time"].get<float>(), 0.5f);
    EXPECT_EQ(lines[1]["args"], nlohmann::json::array({"Failed", "Levels", "3"}));
    EXPECT_EQ(ServiceLog::file(), folder_ / "analytics.jsonl");
}

TEST_F(AnalyticsTest, AnUnwritableFileIsReportedOnceAndRecordingGoesOn) {
    setDataFolder("/proc/pp-no-such-folder");
    LogCapture log;
    EventAnalytics::addDesignEvent("a");
    EventAnalytics::addDesignEvent("b");
    EXPECT_EQ(log.count("ServiceLog: cannot append"), 1u);
    EXPECT_EQ(ServiceLog::callsOf("EventAnalytics").size(), 2u);
}

}  // namespace
}  // namespace engine
