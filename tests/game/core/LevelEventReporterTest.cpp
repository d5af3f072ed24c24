/*
 * Follows level events from a filled report to the analytics forwarders. Reporting writes a log
 * line at once for level events and none for step events, and the forwarders are called in the
 * next frame. A recording forwarder turns each call into a line of text, so one comparison covers
 * the chosen operation, its arguments and the number of calls. The forwarders are held by handles,
 * so one may be destroyed before the report and is then passed over.
 */
#include "game/core/LevelEventReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/AnalyticsHelper.h"

namespace {

// Writes each delivered event as one line.
class RecordingForwarder : public AnalyticsHelper {
    PP_TYPE_INLINE(RecordingForwarder, AnalyticsHelper)
  public:
    std::vector<std::string> calls;
    static std::string flag(bool b) { return b ? "special" : "regular"; }
    // The pack name is left unnamed in these overrides and does not appear in the recorded line,
    // so the tests here say nothing about what is delivered for it.
    void onLevelStarted(int i, bool s, const std::string&, int k) override { add("started", i, s, k); }
    void onLevelComplete(int i, bool s, const std::string&, int k) override { add("complete", i, s, k); }
    // The reason becomes part of the label, so a failure with reason "fell" on level 7 reads
    // "failed fell 7 special 2".
    void onLevelFailed(int i, const std::string& r, bool s, const std::string&, int k) override {
        add("failed " + r, i, s, k);
    }
    void onLevelSkipped(int i, bool s, const std::string&, int k) override { add("skipped", i, s, k); }
    void onLevelRestarted(int i, bool s, const std::string&, int k) override { add("restarted", i, s, k); }
    // The failure count comes before the level index: "excessive 4 7" means four failures on level
    // 7.
    void onLevelExcessiveFailures(int i, int n, bool s, const std::string&, int k) override {
        add("excessive " + std::to_string(n), i, s, k);
    }
    // Step events carry just the level and step indexes, so they bypass add and have no
    // special-level part.
    void onLevelStepStarted(int i, int step) override { calls.push_back(steps("step started", i, step)); }
    void onLevelStepComplete(int i, int step) override { calls.push_back(steps("step complete", i, step)); }
    void onLevelStepFailed(int i, int step) override { calls.push_back(steps("step failed", i, step)); }

  private:
    void add(const std::string& what, int i, bool s, int k) {
        calls.push_back(what + " " + std::to_string(i) + " " + flag(s) + " " + std::to_string(k));
    }
    static std::string steps(const std::string& what, int i, int step) {
        return what + " " + std::to_string(i) + " " + std::to_string(step);
    }
};

// One event with its expected log label and the single line the forwarder should record.
struct Case {
    LevelEvent event;
    const char* logLabel;  // none: no log line
    const char* delivered;
};

TEST(LevelEventReporterTest, EachEventHasItsLogLineAndReachesItsOperationOnTheNextFrame) {
    const Case cases[] = {
        {LevelEvent::Started, "Level Started", "started 7 special 2"},
        {LevelEvent::Completed, "Level Completed", "complete 7 special 2"},
        {LevelEvent::Failed, "Level Failed", "failed fell 7 special 2"},
        {LevelEvent::Skipped, "Level Skipped", "skipped 7 special 2"},
        {LevelEvent::Restarted, "Level Restart", "restarted 7 special 2"},
        {LevelEvent::ExcessiveFailures, "LevelExcessiveFailures", "excessive 4 7 special 2"},
        {LevelEvent::StepStarted, nullptr, "step started 7 3"},
        {LevelEvent::StepComplete, nullptr, "step complete 7 3"},
        {LevelEvent::StepFailed, nullptr, "step failed 7 3"},
    };
    for (const Case& c : cases) {
        // The log, engine and forwarder are made anew for each case, so lines and calls from one
        // event cannot satisfy the check of the next.
        engine::LogCapture log;
        engine::Engine engine;
        engine::GameObject* object = engine::GameObject::create("GameManager");
        auto* forwarder = object->addComponent<RecordingForwarder>();
        // The report is filled in the same way for each event, including fields that event does
        // not use. The recorded line then shows which fields the reporter picks: the reason for a
        // failure, the count for excessive failures, the step for step events.
        LevelEventReport report;
        report.event = c.event;
        report.index = 7;
        report.isSpecial = true;
        report.specialLevelIndex = 2;
        report.reason = "fell";
        report.failures = 4;
        report.stepIndex = 3;
        LevelEventReporter::report(report, {engine::Handle<AnalyticsHelper>(forwarder)}, object);

        // Keeps just the analytics lines, so other messages logged by the engine do not disturb
        // the exact comparison.
        std::vector<std::string> texts;
        for (const std::string& text : log.texts())
            if (text.find("analytics event") != std::string::npos) texts.push_back(text);
        if (c.logLabel) {
            // The report's pack name is not set, so nothing stands between the label's trailing
            // space and the space that opens the next part. The two spaces in a row are expected.
            const std::string line = std::string("Issuing ") + c.logLabel +
                                     " analytics event: Level Index: 7 Is Special: True Special Pack Name: "
                                     " Special Level Index: 2 ";
            EXPECT_EQ(texts, std::vector<std::string>{line}) << c.delivered;
        } else {
            EXPECT_TRUE(texts.empty()) << c.delivered << ": step events log nothing";
        }
        // Read before any frame has run: nothing may reach a forwarder from inside the report
        // call.
        EXPECT_TRUE(forwarder->calls.empty()) << c.delivered << ": delivered one frame later";
        engine.step(1.f / 60);
        // Comparing the whole vector also rules out a second delivery or a call to another
        // operation.
        EXPECT_EQ(forwarder->calls, std::vector<std::string>{c.delivered});
    }
}

TEST(LevelEventReporterTest, ForwardersThatAreGoneAreSkippedAndTheOthersAreToldInOrder) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::create("GameManager");
    auto* first = object->addComponent<RecordingForwarder>();
    // Sits on its own object, so destroying that object leaves the other two forwarders alive.
    auto* gone = engine::GameObject::create("Gone")->addComponent<RecordingForwarder>();
    auto* last = object->addComponent<RecordingForwarder>();
    const std::vector<engine::Handle<AnalyticsHelper>> forwarders{first, gone, last};
    // Destroyed at once rather than at a later frame, so the middle handle is already dead when
    // the report is made.
    engine::destroyImmediate(&gone->gameObject());
    LevelEventReport report;
    report.event = LevelEvent::Completed;
    report.index = 5;
    LevelEventReporter::report(report, forwarders, object);
    engine.step(1.f / 60);
    // The special-level fields were not set, so the report's defaults show up as "regular" and 0.
    EXPECT_EQ(first->calls, std::vector<std::string>{"complete 5 regular 0"});
    EXPECT_EQ(last->calls, std::vector<std::string>{"complete 5 regular 0"});
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Info, "Issuing Level Completed"));
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

}  // namespace
