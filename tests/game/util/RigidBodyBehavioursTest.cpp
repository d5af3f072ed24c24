/*
 * Exercises small physics behaviours: a magnet, a motor that balances a hinge, a delayed push, a
 * gravity change and a pick-up by distance. A typical test configures the component, often on an
 * inactive object so that nothing starts too early, then advances the engine by fixed steps or
 * frames. Results are read from the body, the joint, the world gravity or the scene hierarchy.
 */
#include "game/util/RigidBodyBehaviours.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class RigidBodyBehavioursTest : public ::testing::Test {
  protected:
    // Each frame lasts exactly one fixed time step, which keeps frames and physics steps in line.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(engine::Time::fixedDeltaTime());
    }
    engine::Rigidbody* floatingBody(Vector3 at) {
        GameObject* object = GameObject::create("Body");
        object->transform().setPosition(at);
        object->addComponent<engine::SphereCollider>();
        auto* body = object->addComponent<engine::Rigidbody>();
        // Without gravity, any velocity the body gains comes from the behaviour under test.
        body->setUseGravity(false);
        return body;
    }

    // Outlives the engine, since members are destroyed in reverse order.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(RigidBodyBehavioursTest, TheMagnetTakesItsRadiusFromItsScaleAndPullsByTheOffsetTimesStrength) {
    engine::Rigidbody* body = floatingBody({0.5f, 0, 0});
    GameObject* magnetObject = GameObject::createInactive("Magnet");
    magnetObject->transform().setLocalScale({2, 1, 1});
    auto* magnet = magnetObject->addComponent<RigidBodyMagnet>();
    magnet->targetRigidBody = body;
    int pulls = 0;
    magnet->listeners.addListener([&] { ++pulls; });
    magnetObject->setActive(true);
    // Stops right after the first pull, because further pulls would change the velocity checked
    // below. The frame limit ends the loop if no pull ever comes.
    while (pulls == 0 && engine::Time::frameCount() < 10)
        steps(1);
    // Taken from the x scale of 2 set above; the body at 0.5 is well inside.
    EXPECT_FLOAT_EQ(magnet->magnetRadius, 2);
    ASSERT_EQ(pulls, 1);
    // (magnet - body) x 5 = (-0.5, 0, 0) x 5
    EXPECT_NEAR(body->velocity().x, -2.5f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
}

TEST_F(RigidBodyBehavioursTest, TheMagnetLeavesABodyOutsideItsRadiusAlone) {
    engine::Rigidbody* body = floatingBody({3, 0, 0});
    GameObject* magnetObject = GameObject::create("Magnet");
    // Gives a radius of 2, and the body is 3 away.
    magnetObject->transform().setLocalScale({2, 1, 1});
    auto* magnet = magnetObject->addComponent<RigidBodyMagnet>();
    magnet->targetRigidBody = body;
    int pulls = 0;
    magnet->listeners.addListener([&] { ++pulls; });
    steps(5);
    EXPECT_EQ(pulls, 0);
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
}

// The result is wrapped into -180 up to, but not including, 180: 340 gives -340 + 360 = 20, 190
// gives -190 + 360 = 170, and 725 gives -725 + 720 = -5. Exactly 180 becomes -180.
TEST(BalanceHingeJointAngleTest, TheAngleIsTheNegatedLocalZWithinAHalfTurn) {
    const struct {
        float localZ;
        float expected;
    } cases[] = {{0, 0}, {20, -20}, {340, 20}, {180, -180}, {190, 170}, {-30, 30}, {725, -5}};
    for (const auto& c : cases)
        EXPECT_NEAR(BalanceHingeJoint::balanceAngle(c.localZ), c.expected, 1e-3f) << c.localZ;
}

class BalanceHingeJointTest : public RigidBodyBehavioursTest {
  protected:
    // Builds a hinge turned by the given angle and runs three steps, enough for the balancing to
    // start and act. It also sets the hinge member, so a test must call it before reading the
    // motor.
    BalanceHingeJoint* balanced(float zDegrees) {
        GameObject* object = GameObject::createInactive("Seesaw");
        object->transform().setRotation(engine::Quaternion::euler(0, 0, zDegrees));
        auto* body = object->addComponent<engine::Rigidbody>();
        // A kinematic body is not turned by the motor, so the angle stays as given while the steps
        // run.
        body->setIsKinematic(true);
        hinge = object->addComponent<engine::HingeJoint>();
        engine::JointMotor motor;
        // Negative on purpose: the component keeps the size, 30, apart from the sign, and both can
        // then be checked.
        motor.targetVelocity = -30;
        hinge->setMotor(motor);
        auto* balance = object->addComponent<BalanceHingeJoint>();
        object->setActive(true);
        steps(3);
        return balance;
    }
    engine::HingeJoint* hinge = nullptr;
};

TEST_F(BalanceHingeJointTest, UprightTheMotorIsLeftAlone) {
    BalanceHingeJoint* balance = balanced(0);
    EXPECT_FLOAT_EQ(balance->targetVelocityMagnitude, 30);
    // At angle 0 the original sign survives; it is not replaced by the positive magnitude.
    EXPECT_FLOAT_EQ(hinge->motor().targetVelocity, -30);
}

TEST_F(BalanceHingeJointTest, TurnedTheMotorDrivesBackTowardsUpright) {
    balanced(-20);  // local z reads 340, the balance angle +20
    EXPECT_FLOAT_EQ(hinge->motor().targetVelocity, 30);
}

TEST_F(RigidBodyBehavioursTest, ApplyForceOneFrameAfterStartPushesTheOwnBodyAndMakesItDynamic) {
    GameObject* object = GameObject::createInactive("Pushed");
    auto* body = object->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    body->setIsKinematic(true);
    auto* push = object->addComponent<ApplyForce>();
    push->force = {0, 0, 4};
    // A velocity change ignores mass, so a force of 4 gives a speed of 4.
    push->forceMode = engine::ForceMode::VelocityChange;
    object->setActive(true);
    // The push waits one frame after the start, so a single step would be too few.
    steps(3);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_NEAR(body->velocity().z, 4, 1e-3f);
}

TEST_F(RigidBodyBehavioursTest, SetGravityTweensTheWorldGravityAndRestoresItWhenDisabled) {
    // World gravity is shared by the whole process, so it is read before the component can touch
    // it.
    const Vector3 original = engine::Physics::gravity();
    GameObject* object = GameObject::createInactive("Gravity");
    auto* gravity = object->addComponent<SetGravity>();
    gravity->targetGravity = {0, -2, 0};
    gravity->duration = 0.1f;
    gravity->restoreOnDisable = true;
    object->setActive(true);
    // Well past the 0.1 s tween, so the target value must have been reached.
    engine.runSeconds(0.3f);
    EXPECT_NEAR(engine::Physics::gravity().y, -2, 1e-4f);
    object->setActive(false);
    // Disabling puts the saved vector back at once, with no tween, hence the exact comparison
    // without another step.
    EXPECT_EQ(engine::Physics::gravity(), original);
}

TEST_F(RigidBodyBehavioursTest, PickUpParentsTheObjectToTheHandOnceClose) {
    GameObject* hand = GameObject::create("Hand");
    hand->transform().setPosition({0, 5, 0});
    GameObject* cup = GameObject::create("Cup");
    cup->transform().setPosition({0, 0, 0});
    auto* pick = GameObject::create("Picker")->addComponent<PickUpObjectWhenClose>();
    pick->hand = &hand->transform();
    pick->pickedUpObject = &cup->transform();
    pick->distance = 1;
    // The hand is 5 above the cup, beyond the distance of 1, but with y ignored the distance is 0.
    pick->ignoreY = true;  // only the horizontal distance counts
    int picked = 0;
    pick->listeners.addListener([&] { ++picked; });
    engine.runFrames(2);
    EXPECT_TRUE(pick->pickedUp);
    EXPECT_EQ(cup->transform().parent(), &hand->transform());
    // Parenting keeps the world position, so the cup does not jump to the hand.
    EXPECT_EQ(cup->transform().position(), Vector3(0, 0, 0));
    // The objects are still close in these frames, yet the listener must not be told again.
    engine.runFrames(2);
    EXPECT_EQ(picked, 1);
}

}  // namespace
