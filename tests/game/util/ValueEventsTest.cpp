/*
 * Checks components that compute a value and report it to listeners: a vector sum, a gradient
 * colour, an eased number and an oscillating one. Each test adds a listener that stores or counts
 * the reports, then calls the component or runs frames. The two driven by time are created
 * inactive, so fields and listeners are in place before the first report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/util/TriggerEventVector3.h"
#include "game/util/TriggerEventWithEaseValue.h"
#include "game/util/TriggerEventWithGradientColor.h"
#include "game/util/TriggerEventWithOscillatedValue.h"

namespace {

class ValueEventsTest : public ::testing::Test {
  protected:
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(ValueEventsTest, Vector3SetYReportsTheSumAndKeepsTheValue) {
    auto* event = engine::GameObject::create("Vector")->addComponent<TriggerEventVector3>();
    event->vector = {1, 2, 3};
    event->offset = {0, 1, 0};
    std::vector<engine::Vector3> reports;
    event->listeners.addListener([&](engine::Vector3 v) { reports.push_back(v); });
    // setY() stores 5 as the new y and reports vector plus offset, so listeners get 5 + 1 = 6
    // while the stored vector keeps 5.
    event->setY(5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], engine::Vector3(1, 6, 3));
    EXPECT_EQ(event->vector, engine::Vector3(1, 5, 3));
}

TEST_F(ValueEventsTest, GradientColorReportsTheColourAtTheRatio) {
    auto* event = engine::GameObject::create("Gradient")->addComponent<TriggerEventWithGradientColor>();
    event->gradient = engine::Gradient::twoColors(engine::Color(0, 0, 0, 1), engine::Color(1, 1, 1, 1));
    std::vector<engine::Color> reports;
    event->listeners.addListener([&](engine::Color c) { reports.push_back(c); });
    event->setValue(0.5f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].r, 0.5f, 1e-3f);
}

TEST_F(ValueEventsTest, EaseValueWithLinearEasesReportsThePlainValues) {
    engine::GameObject* object = engine::GameObject::createInactive("Ease");
    auto* event = object->addComponent<TriggerEventWithEaseValue>();
    event->from = 2;
    event->to = 4;
    event->duration = 1;
    std::vector<float> reports;
    event->listeners.addListener([&](float v) { reports.push_back(v); });
    object->setActive(true);
    engine.runSeconds(1.2f, 0.1f);
    // 1.2 s in steps of 0.1 s covers the whole tween. The bound is loose, as the exact number of
    // reports is not what matters.
    ASSERT_GE(reports.size(), 9u);
    for (size_t i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i], reports[i - 1]);
    EXPECT_FLOAT_EQ(reports.back(), 4.f);
    // Halfway through, a linear tween is halfway.
    reports.clear();
    event->trigger();
    engine.runSeconds(0.5f, 0.1f);
    ASSERT_FALSE(reports.empty());
    // Halfway from 2 to 4 is 3. One step of 0.1 s moves the value by 0.2, so the tolerance is
    // about half a step.
    EXPECT_NEAR(reports.back(), 3.f, 0.11f);

    // Set while the tween is halfway, so there is still motion left for the disabling to stop.
    event->killTweenOnDisable = true;
    event->setEnabled(false);
    // Cleared after the disabling, so only reports from later frames are looked at.
    reports.clear();
    engine.runSeconds(1.f, 0.1f);
    EXPECT_TRUE(reports.empty()) << "killed without completing";
}

TEST_F(ValueEventsTest, OscillatedValueEnabledAgainReplacesItsSequence) {
    // The listener holds the counter by reference, so the counter must outlive the frames that are
    // run. The object is returned inactive.
    auto make = [](const char* name, int& reports) {
        engine::GameObject* object = engine::GameObject::createInactive(name);
        auto* event = object->addComponent<TriggerEventWithOscillatedValue>();
        event->listeners.addListener([&reports](float) { ++reports; });
        return event;
    };
    int reenabledReports = 0;
    int onceReports = 0;
    TriggerEventWithOscillatedValue* reenabled = make("Reenabled", reenabledReports);
    TriggerEventWithOscillatedValue* once = make("Once", onceReports);
    reenabled->gameObject().setActive(true);
    engine.runFrames(7, 0.1f);
    reenabled->setEnabled(false);
    const int atDisable = reenabledReports;
    engine.runFrames(3, 0.1f);
    EXPECT_GT(reenabledReports, atDisable) << "it runs on while disabled";

    reenabled->setEnabled(true);
    once->gameObject().setActive(true);
    // Both components have just started and both counts restart here, so they cover the same 40
    // frames. A first sequence still running beside the new one would push the reenabled count
    // above the other.
    reenabledReports = onceReports = 0;
    engine.runFrames(40, 0.1f);
    EXPECT_GT(onceReports, 0);
    EXPECT_EQ(reenabledReports, onceReports) << "one sequence drives it, as one enabled once";
    EXPECT_TRUE(reenabled->sequence().isActive());
}

}  // namespace
