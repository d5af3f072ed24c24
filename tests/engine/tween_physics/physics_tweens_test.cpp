/*
 * Drives the global physics gravity with a tween and checks both the stored vector and its effect
 * on a falling body. Gravity is static, so each test sets its own start value before it builds the
 * tween.
 */
#include "engine/tween_physics/physics_tweens.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

using PhysicsTweenTest = TweenTest;

TEST_F(PhysicsTweenTest, GravityPassesItsMiddleAndReachesItsEnd) {
    Physics::setGravity({0, -10, 0});
    auto h = tween::gravity({4, 0, 0}, 1).setEase(Ease::Linear);
    frames(2);
    EXPECT_EQ(Physics::gravity(), Vector3(2, -5, 0));
    frames(2);
    EXPECT_EQ(Physics::gravity(), Vector3(4, 0, 0));
    EXPECT_FALSE(h.isActive());
}

TEST_F(PhysicsTweenTest, BodiesFallTheTweenedWay) {
    auto* body = GameObject::create("ball")->addComponent<Rigidbody>();
    Physics::setGravity({0, -10, 0});
    tween::gravity({0, 10, 0}, 0);
    // With a duration of 0 the tween reaches its end in this single frame.
    frames(1);  // its fixed steps come before the tween phase: the body starts falling down
    const float before = body->velocity().y;
    for (int i = 0; i < 10; ++i)
        engine.step(Time::fixedDeltaTime());
    // Ten fixed steps under +10 add 10 * 10 * fixedDeltaTime to the speed; subtracting the earlier
    // reading removes the first frame's downward pull.
    EXPECT_NEAR(body->velocity().y - before, 10 * 10 * Time::fixedDeltaTime(), 1e-3f) << "pulled up";
}

TEST_F(PhysicsTweenTest, ATweenTiedToADestroyedOwnerLeavesGravityWhereItWas) {
    auto* owner = GameObject::create("owner")->addComponent<Gauge>();
    Physics::setGravity({0, -10, 0});
    // Gravity belongs to no object, so setTarget supplies the lifetime that can end this tween
    // early.
    auto h = tween::gravity({0, 10, 0}, 1).setEase(Ease::Linear).setTarget(owner);
    frames(2);
    destroy(owner);
    frames(1);  // the owner is freed at the end of this frame
    const Vector3 left = Physics::gravity();
    frames(2);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(Physics::gravity(), left);
    EXPECT_LT(left.y, 10);
    EXPECT_TRUE(log.containsLevel(LogLevel::Warning, "safe mode ended a tween"));
}

}  // namespace
}  // namespace engine::testing
