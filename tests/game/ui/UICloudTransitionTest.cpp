/*
 * Runs a cloud transition on simulated time and checks both of its waits: 1.5 s before the passed
 * action starts, and 4 s between the action's end and the object's destruction. The probe records
 * when the action starts and ends, so the test can compare engine times.
 */
#include "game/ui/UICloudTransition.h"

#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "tests/game/ui/TransitionProbe.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::kFrame;

TEST(UICloudTransitionTest, TheActionStartsAfterOneAndAHalfSecondsAndTheObjectGoesFourSecondsAfterItEnds) {
    uitest::ActionProbe probe;
    uitest::UiTestScene scene;
    scene.addTemplate("tests/ui/clouds", [](engine::GameObject& root) {
        root.addComponent<engine::Canvas>();
        root.addComponent<UICloudTransition>()->fadeIn = false;
    });
    UICloudTransition* t = scene.instantiate("tests/ui/clouds").getComponent<UICloudTransition>();
    engine::Handle<UICloudTransition> handle(t);
    t->transition(uitest::probedAction(&probe, 0.5f));

    // 95 frames of 1/64 s, one short of 1.5 s; the next frame is the first on which the action may
    // start.
    scene.seconds(1.484375f);
    EXPECT_FALSE(probe.started);
    scene.frames(1);
    ASSERT_TRUE(probe.started);
    EXPECT_GE(probe.startedAt, 1.5f);

    scene.engine().runUntil([&handle] { return !handle; }, 1000, kFrame);
    ASSERT_TRUE(probe.ended);
    EXPECT_NEAR(engine::Time::time() - probe.endedAt, 4.f, kFrame);
}

}  // namespace
