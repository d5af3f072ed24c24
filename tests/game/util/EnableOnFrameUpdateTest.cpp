/*
 * Checks components that wait a number of frames, physics steps or frame phases and then enable a
 * component, activate objects or toggle an object. A waiter is configured on an inactive object
 * and starts when that object is activated. The engine is then stepped one frame at a time, since
 * the exact frame of the action is what matters. A small helper behaviour triggers a waiter from
 * inside an update, which code outside the frame loop cannot do.
 */
#include "game/util/EnableOnFrameUpdate.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/util/EnableGameObjectOnFrameUpdate.h"
#include "game/util/ToggleEnabledStateOnFrameUpdate.h"
#include "tests/game/util/SwitchTestSupport.h"

namespace {

using switchtest::CountingTarget;

// Runs an action in its update of one chosen frame.
class ActInUpdate : public engine::Behaviour {
    PP_TYPE_INLINE(ActInUpdate, engine::Behaviour)
  public:
    // No frame matches -1, so the behaviour stays idle until a test picks a frame.
    int64_t frame = -1;
    std::function<void()> action;

  protected:
    void update() override {
        // The action is tested first because calling an empty std::function throws.
        if (engine::Time::frameCount() == frame && action) action();
    }
};

class EnableOnFrameUpdateTest : public ::testing::Test {
  protected:
    // Sets the phase and count before activation, which starts the wait. With a count of 0 the
    // target is already enabled when this returns.
    EnableOnFrameUpdate* waiter(CountingTarget* target, FrameUpdateType type, int count) {
        engine::GameObject* object = engine::GameObject::createInactive("Waiter");
        auto* w = object->addComponent<EnableOnFrameUpdate>();
        w->component = target;
        w->updateType = type;
        w->frameCountToWait = count;
        object->setActive(true);
        return w;
    }
    CountingTarget* disabledTarget() {
        auto* target = engine::GameObject::create("Target")->addComponent<CountingTarget>();
        target->setEnabled(false);
        return target;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

// In this phase the count makes no difference: 1, 2 and 5 all act in the frame in which the waiter
// was enabled. It has to be enabled during an update, so that the late phase of that same frame is
// still to come.
TEST_F(EnableOnFrameUpdateTest, LatePhaseActsInTheFrameOfTheEnablingForAnyCount) {
    for (int count : {1, 2, 5}) {
        CountingTarget* target = disabledTarget();
        EnableOnFrameUpdate* w = waiter(target, FrameUpdateType::LatePhase, count);
        engine.step(1.f / 60);  // started, and its first wait done
        // Undoes the effect of the first wait, so the final check can only see the second one.
        target->setEnabled(false);

        auto* trigger = engine::GameObject::create("Trigger")->addComponent<ActInUpdate>();
        engine.step(1.f / 60);  // the trigger starts
        // The next step has this frame number. Triggers from earlier rounds of the loop stay in
        // the scene but do not fire again, as their frame has passed.
        trigger->frame = engine::Time::frameCount() + 1;
        trigger->action = [w] {
            w->setEnabled(false);
            w->setEnabled(true);
        };
        engine.step(1.f / 60);
        EXPECT_TRUE(target->enabled()) << "count " << count;
    }
}

TEST_F(EnableOnFrameUpdateTest, NextFrameWaitsOneFramePerCount) {
    CountingTarget* target = disabledTarget();
    waiter(target, FrameUpdateType::NextFrame, 2);
    engine.step(1.f / 60);
    EXPECT_FALSE(target->enabled());
    engine.step(1.f / 60);
    EXPECT_TRUE(target->enabled());
}

// Stepping by exactly the fixed time step gives one physics step in a frame, which the assertion
// confirms, so frames and physics steps can be counted together.
TEST_F(EnableOnFrameUpdateTest, NextPhysicsStepWithCountTwoActsAfterTheSecondStep) {
    const float fixed = engine::Time::fixedDeltaTime();
    CountingTarget* target = disabledTarget();
    waiter(target, FrameUpdateType::NextPhysicsStep, 2);
    engine.step(fixed);
    ASSERT_EQ(engine.fixedStepsThisFrame(), 1);
    EXPECT_FALSE(target->enabled());
    engine.step(fixed);
    EXPECT_TRUE(target->enabled());
}

// With nothing to wait for, the phase is irrelevant and the target is enabled before any frame has
// run.
TEST_F(EnableOnFrameUpdateTest, ACountOfZeroActsWithinTheEnableMoment) {
    CountingTarget* target = disabledTarget();
    waiter(target, FrameUpdateType::EndOFrame, 0);
    EXPECT_TRUE(target->enabled());
}

// A single end-of-frame wait serves the whole list, so both objects become active in the same
// step.
TEST_F(EnableOnFrameUpdateTest, EndOfFrameWaitActivatesTheObjectsAtTheEndOfTheFrame) {
    engine::GameObject* first = engine::GameObject::createInactive("First");
    engine::GameObject* second = engine::GameObject::createInactive("Second");
    engine::GameObject* object = engine::GameObject::createInactive("Waiter");
    auto* w = object->addComponent<EnableGameObjectOnFrameUpdate>();
    w->objects = {first, second};
    w->updateType = FrameUpdateType::EndOFrame;
    object->setActive(true);
    EXPECT_FALSE(first->activeSelf());
    engine.step(1.f / 60);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
}

// The first toggle happens on activation, so the object is already inactive when setActive
// returns. That also drops the wait for the second toggle, which would otherwise switch it on
// again during the five frames.
TEST_F(EnableOnFrameUpdateTest, ToggleThatDeactivatesItsOwnObjectLeavesItInactive) {
    engine::GameObject* object = engine::GameObject::createInactive("Toggler");
    auto* toggle = object->addComponent<ToggleEnabledStateOnFrameUpdate>();
    toggle->obj = object;
    object->setActive(true);
    EXPECT_FALSE(object->activeSelf());
    engine.runFrames(5);
    EXPECT_FALSE(object->activeSelf());
    // The streamed text is evaluated only on failure, when the log has a first entry to read.
    EXPECT_TRUE(log.texts().empty()) << log.texts().front();
}

// The object is toggled twice: off on activation and back on after two frames.
TEST_F(EnableOnFrameUpdateTest, ToggleOfAnotherObjectFlipsItAfterTheWait) {
    engine::GameObject* other = engine::GameObject::create("Other");
    engine::GameObject* object = engine::GameObject::createInactive("Toggler");
    auto* toggle = object->addComponent<ToggleEnabledStateOnFrameUpdate>();
    toggle->obj = other;
    toggle->frameCountToWait = 2;
    object->setActive(true);
    EXPECT_FALSE(other->activeSelf());
    engine.step(1.f / 60);
    EXPECT_FALSE(other->activeSelf());
    engine.step(1.f / 60);
    EXPECT_TRUE(other->activeSelf());
}

}  // namespace
