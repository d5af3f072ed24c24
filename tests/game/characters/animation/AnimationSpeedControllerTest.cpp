/*
 * Checks that AnimationSpeedController passes its speed on to the animator when enabled, when
 * addSpeed is called, and on every frame of a ramp.
 */
#include "game/characters/animation/AnimationSpeedController.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

class AnimationSpeedControllerTest : public ::testing::Test {
  protected:
    AnimationSpeedControllerTest() {
        auto* go = engine::GameObject::create("Runner");
        animator = go->addComponent<engine::Animator>();
        // The object is switched off before the controller is added, so enabling waits until a
        // test has set the fields and activates it.
        go->setActive(false);
        controller = go->addComponent<AnimationSpeedController>();
        controller->animator = animator;
    }

    engine::Engine engine;
    engine::Animator* animator = nullptr;
    AnimationSpeedController* controller = nullptr;
};

TEST_F(AnimationSpeedControllerTest, EnablingAppliesTheCurrentSpeed) {
    controller->currentSpeed = 0.4f;
    controller->gameObject().setActive(true);
    EXPECT_FLOAT_EQ(animator->speed, 0.4f);
}

TEST_F(AnimationSpeedControllerTest, AddSpeedClampsWithTheMaximumWinningACross) {
    struct Row {
        float minSpeed, maxSpeed, current, by, expected;
    };
    // In the last row the minimum 2 lies above the maximum 1: 0.5 is raised to 2 and then cut to
    // 1, so the maximum must be applied last.
    for (const Row& row : {Row{0, 1, 0.9f, 0.3f, 1}, Row{0, 1, 0.2f, -0.5f, 0}, Row{0, 1, 0.2f, 0.3f, 0.5f},
                           Row{2, 1, 0.5f, 0, 1}}) {
        controller->minSpeed = row.minSpeed;
        controller->maxSpeed = row.maxSpeed;
        controller->currentSpeed = row.current;
        controller->addSpeed(row.by);
        EXPECT_FLOAT_EQ(controller->currentSpeed, row.expected) << row.current << " + " << row.by;
        EXPECT_FLOAT_EQ(animator->speed, row.expected);
    }
}

TEST_F(AnimationSpeedControllerTest, ARateRampsTheSpeedEachFrame) {
    controller->changeSpeedOverTimeAtRate = 0.5f;
    controller->gameObject().setActive(true);
    // Eight frames follow the starting one, each adding 0.5 × 0.25 = 0.125, or 1 in all.
    engine.runFrames(9, 0.25f);  // the first frame starts it
    EXPECT_FLOAT_EQ(controller->currentSpeed, 1) << "ramped to the maximum and held there";
    EXPECT_FLOAT_EQ(animator->speed, 1);
}

}  // namespace
