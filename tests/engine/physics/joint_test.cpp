/*
 * Tests joints by letting bodies move for a while and checking where they end up. Each case hangs
 * a box at height 5, attaches a joint to the world or to another body, configures it and runs the
 * steps, 50 of which make one second. Many switch gravity off so that the joint alone drives the
 * motion. The rest cover the component's life: the Rigidbody it requires, breaking under load, and
 * the destruction of the joint or of the connected body.
 */
#include "engine/physics/joint.h"

#include <cmath>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

class JointTest : public PhysicsTest {
  protected:
    // A dynamic box hanging at height 5.
    Rigidbody* hanging(const std::string& name, Vector3 at = {0, 5, 0}) {
        Rigidbody* rb = dynamicBox(name, at);
        // Without angular drag a spin does not fade by itself, so a turn that stops was stopped by
        // the joint.
        rb->setAngularDrag(0);
        return rb;
    }
};

TEST_F(JointTest, AFixedJointToTheWorldHoldsTheBodyAgainstGravity) {
    Rigidbody* rb = hanging("Held");
    // With no connected body set, the joint ties the body to the world at its current pose.
    rb->gameObject().addComponent<FixedJoint>();
    steps(100);
    EXPECT_NEAR(rb->transform().position().y, 5, 0.01f);
    EXPECT_TRUE(rb->transform().rotation() == Quaternion::identity());
}

TEST_F(JointTest, AFixedJointCarriesTheConnectedBodyAlong) {
    Rigidbody* carrier = hanging("Carrier");
    // A kinematic carrier follows movePosition() alone; neither gravity nor the weight of the load
    // can pull it off its course.
    carrier->setIsKinematic(true);
    Rigidbody* load = hanging("Load", {0, 4, 0});
    auto* j = load->gameObject().addComponent<FixedJoint>();
    j->setConnectedBody(carrier);
    for (int i = 1; i <= 50; ++i) {
        // Moves 0.02 per step, so 50 steps end at x = 1. The load must follow while keeping its
        // place one unit below.
        carrier->movePosition({0.02f * i, 5, 0});
        steps();
    }
    EXPECT_NEAR(carrier->transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(load->transform().position().x, 1, 0.02f);
    EXPECT_NEAR(load->transform().position().y, 4, 0.02f);
}

TEST_F(JointTest, AJointAddsARigidbodyWhenItsObjectHasNone) {
    GameObject* go = GameObject::create("Bare");
    go->addComponent<HingeJoint>();
    // A joint needs a body to act on, so adding one to a bare object also supplies the Rigidbody.
    EXPECT_NE(go->getComponent<Rigidbody>(), nullptr);
}

TEST_F(JointTest, AHingeKeepsItsAnchorAndTurnsOnlyAboutItsAxis) {
    Rigidbody* rb = hanging("Door");
    auto* hinge = rb->gameObject().addComponent<HingeJoint>();
    hinge->setAnchor({0.5f, 0, 0});
    hinge->setAxis({0, 0, 1});
    // The spin starts about all three axes. The hinge must cancel the x and y parts and leave z,
    // the axis it was given.
    rb->setAngularVelocity({1, 1, 1});
    steps(100);
    // The anchor is fixed in the body's local space. Wherever the box has swung, this point must
    // still map to its starting place, (0, 5, 0) + (0.5, 0, 0).
    const Vector3 anchorWorld = rb->transform().transformPoint({0.5f, 0, 0});
    EXPECT_NEAR(Vector3::distance(anchorWorld, {0.5f, 5, 0}), 0, 0.02f);
    // Only the hinge axis may have turned: forward stays forward.
    EXPECT_NEAR(rb->transform().forward().z, 1, 0.01f);
    // Gravity swung the box down below the anchor.
    EXPECT_LT(rb->transform().position().y, 5);
}

TEST_F(JointTest, AHingeMotorTurnsThePositiveWayAtItsTargetSpeed) {
    Rigidbody* rb = hanging("Wheel");
    rb->setUseGravity(false);
    auto* hinge = rb->gameObject().addComponent<HingeJoint>();
    hinge->setAxis({0, 1, 0});
    hinge->setUseMotor(true);
    hinge->setMotor({90, 1000, false});
    steps(50);
    // The motor speed and hinge velocity are in degrees per second but the body's angular velocity
    // is in radians, so 90 becomes pi / 2, about 1.57.
    EXPECT_NEAR(rb->angularVelocity().y, 3.14159265f / 2, 0.02f);
    EXPECT_NEAR(hinge->velocity(), 90, 1);
    // After about a second at 90 degrees per second: a quarter turn, forward toward right.
    EXPECT_GT(rb->transform().forward().x, 0.9f);
    EXPECT_GT(hinge->angle(), 80);
    EXPECT_LT(hinge->angle(), 95);
}

TEST_F(JointTest, HingeLimitsStopTheTurn) {
    Rigidbody* rb = hanging("Flap");
    rb->setUseGravity(false);
    auto* hinge = rb->gameObject().addComponent<HingeJoint>();
    hinge->setAxis({0, 1, 0});
    hinge->setUseLimits(true);
    // The range is not symmetric, so limits that were swapped or had the wrong sign would stop the
    // flap at another angle.
    hinge->setLimits({-10, 30, 0});
    hinge->setUseMotor(true);
    hinge->setMotor({90, 1000, false});
    steps(100);
    EXPECT_NEAR(hinge->angle(), 30, 1.5f);
    // Reversing the motor drives the flap from the upper stop to the lower one, testing both ends
    // in one run.
    hinge->setMotor({-90, 1000, false});
    steps(100);
    EXPECT_NEAR(hinge->angle(), -10, 1.5f);
}

TEST_F(JointTest, AHingeSpringPullsTowardItsTarget) {
    Rigidbody* rb = hanging("Spring");
    rb->setUseGravity(false);
    // The drag helps the swing die out within the 400 steps, so the angle is read at rest and not
    // in mid-oscillation.
    rb->setAngularDrag(1);
    auto* hinge = rb->gameObject().addComponent<HingeJoint>();
    hinge->setAxis({0, 1, 0});
    hinge->setUseSpring(true);
    hinge->setSpring({20, 2, 45});
    steps(400);
    EXPECT_NEAR(hinge->angle(), 45, 2);
}

TEST_F(JointTest, ConfigurableAxesAreLockedLimitedOrFree) {
    Rigidbody* rb = hanging("Slider");
    auto* j = rb->gameObject().addComponent<ConfigurableJoint>();
    j->setXMotion(ConfigurableJointMotion::Free);
    j->setYMotion(ConfigurableJointMotion::Limited);
    j->setZMotion(ConfigurableJointMotion::Locked);
    // Locks the three rotations through pointers to their setters, so the box cannot turn and the
    // position checks reflect the linear axes alone.
    for (auto setter : {&ConfigurableJoint::setAngularXMotion, &ConfigurableJoint::setAngularYMotion,
                        &ConfigurableJoint::setAngularZMotion})
        (j->*setter)(ConfigurableJointMotion::Locked);
    j->setLinearLimit({0.5f, 0, 0});
    // The push acts on the free and the locked axis. In one second x travels 2 * 1 = 2, while z
    // must not move despite its speed of 3. On y, gravity pulls the box down to the limit at 5 -
    // 0.5 = 4.5.
    rb->setVelocity({2, 0, 3});
    steps(50);
    const Vector3 p = rb->transform().position();
    EXPECT_NEAR(p.x, 2, 0.1f);      // free
    EXPECT_NEAR(p.y, 4.5f, 0.02f);  // fell to the limit
    EXPECT_NEAR(p.z, 0, 0.01f);     // locked
}

TEST_F(JointTest, ASoftLinearLimitPullsBackLikeASpring) {
    Rigidbody* rb = hanging("Dragged");
    rb->setUseGravity(false);
    rb->setDrag(0);
    auto* j = rb->gameObject().addComponent<ConfigurableJoint>();
    j->setXMotion(ConfigurableJointMotion::Limited);
    j->setYMotion(ConfigurableJointMotion::Limited);
    j->setZMotion(ConfigurableJointMotion::Limited);
    // With a limit of zero any offset is already past it, so the spring set below acts as soon as
    // the body leaves its anchor.
    j->setLinearLimit({0, 0, 0});
    j->setLinearLimitSpring({1000, 100});
    // One step runs at the original position before the body is displaced, so the joint's rest
    // point is x = 0.
    steps();
    rb->transform().setPosition({1, 5, 0});
    steps();
    const float start = rb->transform().position().x;
    steps(100);
    // One step after the displacement the body is still near 1. A hard limit would have forced it
    // back at once, so this separates the soft limit from a rigid one.
    EXPECT_GT(start, 0.9f);
    EXPECT_NEAR(rb->transform().position().x, 0, 0.02f);
}

TEST_F(JointTest, APositionDriveHoldsTheAnchorAtTheTarget) {
    Rigidbody* rb = hanging("Driven");
    rb->setUseGravity(false);
    auto* j = rb->gameObject().addComponent<ConfigurableJoint>();
    JointDrive drive;
    drive.positionSpring = 200;
    drive.positionDamper = 20;
    j->setXDrive(drive);
    // The target is an offset from where the joint started, so the body settles at x = 0 + 1.
    j->setTargetPosition({1, 0, 0});
    steps(300);
    EXPECT_NEAR(rb->transform().position().x, 1, 0.02f);
}

TEST_F(JointTest, ACharacterJointKeepsTheAnchorAndLimitsTheTwist) {
    Rigidbody* rb = hanging("Limb");
    rb->setUseGravity(false);
    auto* j = rb->gameObject().addComponent<CharacterJoint>();
    // The anchor is half a unit above the centre, which puts it at (0, 5.5, 0) in the world.
    j->setAnchor({0, 0.5f, 0});
    j->setAxis({0, 1, 0});
    j->setLowTwistLimit({-20, 0, 0});
    j->setHighTwistLimit({20, 0, 0});
    // 5 radians per second is about 286 degrees per second, so the body reaches the 20 degree
    // limit within a few steps.
    rb->setAngularVelocity({0, 5, 0});
    steps(100);
    const float twist = Vector3::signedAngle(Vector3::forward(), rb->transform().forward(), Vector3::up());
    // The extra 2 degrees allow for the solver letting the body run slightly past its limit.
    EXPECT_LE(std::fabs(twist), 22);
    EXPECT_NEAR(Vector3::distance(rb->transform().transformPoint({0, 0.5f, 0}), {0, 5.5f, 0}), 0, 0.02f);
}

// Keeps each reported force, so a test can check both the value and how often the break was
// announced.
class BreakRecorder : public Behaviour, public JointBreakListener {
    PP_TYPE_INLINE(BreakRecorder, Behaviour)
  public:
    std::vector<float> forces;
    void onJointBreak(float f) override { forces.push_back(f); }
};

TEST_F(JointTest, AJointPulledHarderThanItsBreakForceBreaksAndGoes) {
    Rigidbody* rb = hanging("Heavy");
    rb->setMass(10);  // about 98 N on the joint
    auto* recorder = rb->gameObject().addComponent<BreakRecorder>();
    auto* j = rb->gameObject().addComponent<FixedJoint>();
    // The weight of 10 * 9.81, about 98 N, exceeds this threshold, so hanging still is enough to
    // break the joint.
    j->setBreakForce(50);
    std::vector<float> heard;
    j->onJointBreak.connect([&](float f) { heard.push_back(f); });
    steps(3);
    // The value reported is the threshold of 50, not the load of 98. The signal and the listener
    // component each hear it exactly once.
    EXPECT_EQ(heard, std::vector<float>{50});
    EXPECT_EQ(recorder->forces, std::vector<float>{50});
    // Breaking also removes the component, so a joint pointer kept by other code must not be used
    // after the break.
    EXPECT_EQ(rb->gameObject().getComponent<FixedJoint>(), nullptr);
    steps(20);
    // Free fall for 20 steps, or 0.4 s, covers about 0.8 units, well past the 0.5 needed here.
    EXPECT_LT(rb->transform().position().y, 4.5f);
}

TEST_F(JointTest, AJointUnderItsBreakForceHolds) {
    Rigidbody* rb = hanging("Light");
    auto* recorder = rb->gameObject().addComponent<BreakRecorder>();
    rb->gameObject().addComponent<FixedJoint>()->setBreakForce(50);
    steps(50);
    EXPECT_TRUE(recorder->forces.empty());
    EXPECT_NEAR(rb->transform().position().y, 5, 0.01f);
}

TEST_F(JointTest, ADestroyedJointNoLongerHolds) {
    Rigidbody* rb = hanging("Dropped");
    auto* j = rb->gameObject().addComponent<FixedJoint>();
    steps(10);
    destroy(j);
    steps(30);
    // In 30 steps, or 0.6 s, a free body falls about 1.8 units, from 5 to roughly 3.2.
    EXPECT_LT(rb->transform().position().y, 4);
}

TEST_F(JointTest, DestroyingTheConnectedBodyLeavesTheJointOnTheWorld) {
    Rigidbody* top = hanging("Top");
    // The upper body is kinematic, so it stays up and carries the lower one until it is destroyed.
    top->setIsKinematic(true);
    Rigidbody* bottom = hanging("Bottom", {0, 4, 0});
    bottom->gameObject().addComponent<FixedJoint>()->setConnectedBody(top);
    steps(10);
    destroy(&top->gameObject());
    steps(30);
    // Still at 4 after 30 steps: the joint outlives the body it was connected to and holds its own
    // body in place against the world.
    EXPECT_NEAR(bottom->transform().position().y, 4, 0.05f);
}

}  // namespace
}  // namespace engine::testing
