#include "game/kit/ApplyForceToRigidBodyInTheWay.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace {

using engine::GameObject;

// A shot from x = -5 towards x = 5 across a heavy floating body at the origin, 0.02 s physics steps.
class ApplyForceToRigidBodyInTheWayTest : public ::testing::Test {
  protected:
    ApplyForceToRigidBodyInTheWayTest() {
        GameObject* from = GameObject::create("From");
        from->transform().setPosition({-5, 0, 0});
        GameObject* to = GameObject::create("To");
        to->transform().setPosition({5, 0, 0});
        GameObject* target = GameObject::create("Target");
        target->addComponent<engine::BoxCollider>();
        body = target->addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setMass(1000);
        effect = GameObject::createInactive("Flash");
        shooterObject = GameObject::createInactive("Shooter");
        shooter = shooterObject->addComponent<ApplyForceToRigidBodyInTheWay>();
        shooter->from = &from->transform();
        shooter->to = &to->transform();
        shooter->forceMagnitude = 0.01f;
        shooter->optionalCustomShotVisualizationEffect = effect;
    }
    // Fires after the first step that found the body, then counts the shots of `n` more steps.
    int shotsOver(int n) {
        shooterObject->setActive(true);
        for (int i = 0; i < 20 && shooter->shots == 0; ++i)
            engine.step(engine::Time::fixedDeltaTime());
        const int before = shooter->shots;
        for (int i = 0; i < n; ++i)
            engine.step(engine::Time::fixedDeltaTime());
        return shooter->shots - before;
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Rigidbody* body = nullptr;
    GameObject* effect = nullptr;
    GameObject* shooterObject = nullptr;
    ApplyForceToRigidBodyInTheWay* shooter = nullptr;
};

TEST_F(ApplyForceToRigidBodyInTheWayTest, WithoutADelayItShootsEveryPhysicsStep) {
    EXPECT_EQ(shotsOver(10), 10);
    EXPECT_FLOAT_EQ(shooter->accumulatedTimeSinceLastShot, 0);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_GT(body->velocity().x, 0);
}

TEST_F(ApplyForceToRigidBodyInTheWayTest, WithADelayItShootsOnceTheDelayHasPassed) {
    // After a shot 0.02 s is carried over (0.12 modulo 0.1), so more than 0.1 s has gathered again after
    // five steps of 0.02 s.
    shooter->delayBetweenShots = 0.1f;
    EXPECT_EQ(shotsOver(30), 6);
    EXPECT_NEAR(shooter->accumulatedTimeSinceLastShot, 0.02f, 1e-4f);
}

TEST_F(ApplyForceToRigidBodyInTheWayTest, TheShotEffectGoesOffOnceNothingIsShot) {
    shotsOver(1);
    ASSERT_TRUE(effect->activeSelf());
    body->gameObject().setActive(false);
    for (int i = 0; i < 15; ++i)
        engine.step(engine::Time::fixedDeltaTime());
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
