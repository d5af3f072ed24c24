/*
 * Tests three components that watch a progress provider and notify listeners: one at fixed steps,
 * one at each change, and one on a fast change within a time window. The first two are driven by
 * calling check() directly, so a call stands for a frame. The third depends on elapsed time and
 * runs through engine frames. All read their progress from a stub whose value the tests set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/ProgressProvider.h"
#include "game/core/TriggerEventContinuallyOnProgressChange.h"
#include "game/core/TriggerEventOnProgressChange.h"
#include "game/core/TriggerEventOnSuddentProgressChange.h"

namespace {

// Stands in for a real progress source. It starts at 1, the same value from which the step and
// continual triggers measure.
class SetProgress : public ProgressProvider {
    PP_TYPE_INLINE(SetProgress, ProgressProvider)
  public:
    float value = 1;
    float getProgress() override { return value; }
};

class ProgressEventsTest : public ::testing::Test {
  protected:
    engine::LogCapture log;
    engine::Engine engine;
    SetProgress* provider = engine::GameObject::create("Provider")->addComponent<SetProgress>();
};

TEST_F(ProgressEventsTest, StepTriggerFiresAtEachStepBelowItsFallingMark) {
    auto* trigger = engine::GameObject::create("Trigger")->addComponent<TriggerEventOnProgressChange>();
    trigger->progressProvider = provider;
    trigger->progressChangeToTrigger = 0.25f;
    std::vector<float> firedAt;
    trigger->listeners.addListener([&] { firedAt.push_back(provider->value); });
    // Counting in integers keeps rounding errors from adding up. The mark starts at 1 and drops by
    // 0.25 at each firing. The difference must exceed the step, so 0.75 does not fire and 0.74
    // does; the later marks 0.75 and 0.5 give 0.49 and 0.24.
    for (int k = 100; k >= 0; --k) {
        provider->value = float(k) / 100.f;
        trigger->check();
    }
    EXPECT_EQ(firedAt, (std::vector<float>{0.74f, 0.49f, 0.24f}));
    EXPECT_FLOAT_EQ(trigger->lastReportedProgress, 0.25f);

    provider->value = 0;
    trigger->check();
    EXPECT_EQ(firedAt.size(), 3u) << "exactly 0 is outside the default range";
}

TEST_F(ProgressEventsTest, StepTriggerLowersItsMarkEveryFrameWhateverTheDirection) {
    auto* trigger = engine::GameObject::create("Trigger")->addComponent<TriggerEventOnProgressChange>();
    trigger->progressProvider = provider;
    trigger->progressChangeToTrigger = 0.25f;
    int fired = 0;
    trigger->listeners.addListener([&] { ++fired; });
    // From a mark of 1 the gap is 0.9, then 0.65, then 0.4, each more than 0.25. The mark falls
    // one step per check and ends at 0.25.
    provider->value = 0.1f;
    for (int k = 0; k < 3; ++k)
        trigger->check();
    EXPECT_EQ(fired, 3) << "one step a frame";
    EXPECT_FLOAT_EQ(trigger->lastReportedProgress, 0.25f);
    trigger->check();
    EXPECT_EQ(fired, 3) << "0.15 from the mark is not a step";
    // A rise beyond the mark lowers it too.
    provider->value = 0.9f;
    // The gap is now 0.65 upwards. It still counts as a step, and the mark goes down from 0.25 to
    // 0.
    trigger->check();
    EXPECT_EQ(fired, 4);
    EXPECT_FLOAT_EQ(trigger->lastReportedProgress, 0.f);
}

TEST_F(ProgressEventsTest, ContinualTriggerReportsEachChangeScaled) {
    auto* trigger =
        engine::GameObject::create("Trigger")->addComponent<TriggerEventContinuallyOnProgressChange>();
    trigger->progressProvider = provider;
    trigger->scale = 100;
    std::vector<float> reports;
    trigger->listeners.addListener([&](float v) { reports.push_back(v); });
    trigger->check();
    EXPECT_TRUE(reports.empty()) << "1 is where it starts";
    provider->value = 0.2f;
    trigger->check();
    provider->value = 0.3f;
    trigger->check();
    // The value has not moved since the last check, so no third report is made.
    trigger->check();
    ASSERT_EQ(reports.size(), 2u);
    // |0.2 - 1| * 100 = 80: the report is the size of the change, positive even for a fall.
    EXPECT_NEAR(reports[0], 80.f, 1e-3f) << "the first change is measured from 1";
    EXPECT_NEAR(reports[1], 10.f, 1e-3f);
}

TEST_F(ProgressEventsTest, SuddenTriggerWithDirectionFiresOnAFallWithinOneWindowOnly) {
    // Kept inactive until the provider and its value are set, because waking takes the current
    // progress, 0.5, as the starting point.
    engine::GameObject* object = engine::GameObject::createInactive("Trigger");
    auto* trigger = object->addComponent<TriggerEventOnSuddentProgressChange>();
    trigger->progressProvider = provider;
    trigger->respectDirection = true;
    // With direction respected, the negative sign asks for a fall of about 0.3, and a rise of any
    // size does not count.
    trigger->progressAmountPerSecondToTrigger = -0.3f;
    int fired = 0;
    trigger->listeners.addListener([&] { ++fired; });
    provider->value = 0.5f;
    object->setActive(true);
    EXPECT_FLOAT_EQ(trigger->lastFrameProgress, 0.5f);

    // A rise of 0.4 within the window: nothing.
    for (int k = 1; k <= 4; ++k) {
        provider->value = 0.5f + 0.1f * float(k);
        engine.runFrames(1, 0.05f);
    }
    EXPECT_EQ(fired, 0);
    // Lets the rise of 0.4 leave the window; still in the sum, it would offset the fall that
    // follows.
    engine.runFrames(8, 0.05f);  // the window restarts at 0.55 s
    // A fall of 0.4 within 0.2 s fires once.
    for (int k = 1; k <= 4; ++k) {
        provider->value = 0.9f - 0.1f * float(k);
        engine.runFrames(1, 0.05f);
    }
    EXPECT_EQ(fired, 1);
    // The sum is cleared by the firing, so the same fall is not counted again.
    EXPECT_FLOAT_EQ(trigger->accumulatedProgress, 0.f);
}

TEST_F(ProgressEventsTest, WithoutAProviderTheyLogAndDoNothing) {
    auto* step = engine::GameObject::create("Step")->addComponent<TriggerEventOnProgressChange>();
    auto* continual =
        engine::GameObject::create("Continual")->addComponent<TriggerEventContinuallyOnProgressChange>();
    // Both listeners share one counter, so a call from either trigger would show.
    int fired = 0;
    step->listeners.addListener([&] { ++fired; });
    continual->listeners.addListener([&](float) { ++fired; });
    step->check();
    continual->check();
    EXPECT_EQ(fired, 0);
    // One message from each of the two checks.
    EXPECT_EQ(log.count("progressProvider is not set"), 2u);
}

}  // namespace
