/*
 * Feeds touches and time steps to the drag mover and the sway rotation and checks the resulting
 * transforms, listener counts and log lines. The fixture builds a level with a touch hub, a
 * forward transform and a target; mover() wires a mover to them, and drag() sends one finger's
 * gesture through the hub. A test sets the mover's fields first and then calls forceInitialize(),
 * which attaches it to the hub without waiting for the level's loading states.
 */
#include "game/core/LevelMoveBehaviours.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class LevelMoveBehavioursTest : public ::testing::Test {
  protected:
    LevelMoveBehavioursTest() {
        // The reset is a static call, not tied to this fixture's engine, so it is made before and
        // after each test to keep one test's tweens out of the next.
        engine::Tweens::reset();
        GameObject* levelObject = GameObject::create("Level");
        level = levelObject->addComponent<Level>();
        hub = GameObject::create("Input", &levelObject->transform())->addComponent<Vimbel::InputManager>();
        // The mover is given no hub of its own; it reaches this one through the level above it.
        level->inputManager = hub;
        forward = &GameObject::create("Forward", &levelObject->transform())->transform();
        target = &GameObject::create("Target", &levelObject->transform())->transform();
    }
    ~LevelMoveBehavioursTest() override { engine::Tweens::reset(); }

    // Returns the mover uninitialised, so that a test can still change its fields.
    SimpleLeftRightMovementTouchBehavior* mover() {
        GameObject* o = GameObject::create("Mover", &level->transform());
        auto* m = o->addComponent<SimpleLeftRightMovementTouchBehavior>();
        m->forward = forward;
        m->target = target;
        return m;
    }
    // The Moved event carries the whole distance in one go; Ended repeats the same point and so
    // adds no movement.
    void drag(Vector2 from, Vector2 to) {
        hub->handleTouch(0, from, engine::TouchPhase::Began);
        hub->handleTouch(0, to, engine::TouchPhase::Moved);
        hub->handleTouch(0, to, engine::TouchPhase::Ended);
    }

    engine::LogCapture log;
    engine::Engine engine;
    Level* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
    engine::Transform* forward = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(LevelMoveBehavioursTest, AThousandScreenUnitsMoveTheTargetOneUnitAlongForwardsRight) {
    forward->setRotation(engine::Quaternion::euler(0, 90, 0));  // right is (0, 0, -1)
    SimpleLeftRightMovementTouchBehavior* m = mover();
    m->forceInitialize();
    // 1000 units across give one unit along (0, 0, -1), hence z = -1; the 600 units upwards must
    // leave no trace in y.
    drag({100, 100}, {1100, 700});  // the vertical part is ignored
    EXPECT_NEAR(target->position().x, 0, 1e-5f);
    EXPECT_NEAR(target->position().y, 0, 1e-5f);
    EXPECT_NEAR(target->position().z, -1, 1e-5f);
}

TEST_F(LevelMoveBehavioursTest, BoundsTypeBoundsKeepsTheTargetInsideTheMoversBox) {
    SimpleLeftRightMovementTouchBehavior* m = mover();
    m->transform().setLocalScale({4, 1, 1});  // x from -2 to 2
    m->boundType = SimpleLeftRightMovementTouchBehavior::BoundsType::Bounds;
    // At this scale 1000 screen units mean 5 world units, more than the box is wide, so each drag
    // runs into a side.
    m->scale = 5;
    m->forceInitialize();
    drag({0, 0}, {1000, 0});
    EXPECT_NEAR(target->position().x, 2, 1e-5f);
    // The way back starts from the clamped 2: 2 - 5 = -3, clamped to -2. Had the overshoot been
    // remembered, 5 - 5 would leave the target at 0.
    drag({1000, 0}, {0, 0});
    EXPECT_NEAR(target->position().x, -2, 1e-5f);
}

TEST_F(LevelMoveBehavioursTest, ADestroyedMoverLeavesNoListenerOnTheHub) {
    const size_t before = hub->touchMovementListeners.listenerCount();
    SimpleLeftRightMovementTouchBehavior* m = mover();
    m->forceInitialize();
    EXPECT_EQ(hub->touchMovementListeners.listenerCount(), before + 1);
    // The immediate form is used because the listener count is read on the next line, with no
    // frame in between.
    engine::destroyImmediate(&m->gameObject());
    EXPECT_EQ(hub->touchMovementListeners.listenerCount(), before);
    drag({0, 0}, {1000, 0});
    EXPECT_EQ(target->position(), Vector3(0, 0, 0));
}

TEST_F(LevelMoveBehavioursTest, AMissingForwardIsLoggedOnceAndTheDragSkipped) {
    SimpleLeftRightMovementTouchBehavior* m = mover();
    m->forward = nullptr;
    m->forceInitialize();
    drag({0, 0}, {1000, 0});
    drag({0, 0}, {1000, 0});
    EXPECT_EQ(target->position(), Vector3(0, 0, 0));
    EXPECT_EQ(log.count("Mover has no forward transform"), 1u);
}

TEST_F(LevelMoveBehavioursTest, AMoverOutsideALevelLogsThatItHasNoTouchHub) {
    auto* loose = GameObject::create("Loose")->addComponent<SimpleLeftRightMovementTouchBehavior>();
    loose->forceInitialize();
    EXPECT_EQ(log.count("Loose has no level with a touch hub above it"), 1u);
}

TEST_F(LevelMoveBehavioursTest, SwayRotationRocksToItsAngleAndBackThenStopsWhenDisabled) {
    auto* sway = GameObject::create("Sway", &level->transform())->addComponent<SwayRotation>();
    sway->toRotation = {0, 0, 30};
    sway->duration = 0.5f;
    sway->forceInitialize();
    float most = 0;
    // One hundred steps of 0.01 s make one second, twice the sway's duration.
    for (int i = 0; i < 100; ++i) {
        engine.step(0.01f);
        float z = sway->transform().localRotation().eulerAngles().z;
        // Angles are read as 0 to 360, so a small negative swing such as -10 comes back as 350;
        // without the shift it would pass for the maximum.
        most = std::max(most, z > 180 ? z - 360 : z);
    }
    EXPECT_NEAR(most, 30, 0.5f);
    sway->setEnabled(false);
    const engine::Quaternion stopped = sway->transform().localRotation();
    engine.runFrames(10, 0.05f);
    // Compares a quaternion component, not degrees; equality can be exact because a disabled sway
    // must not write the rotation again.
    EXPECT_EQ(sway->transform().localRotation().z, stopped.z);
}

}  // namespace
