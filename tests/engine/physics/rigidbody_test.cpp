/*
 * Checks how a Rigidbody turns forces, torques, drag, constraints and transform changes into
 * motion, by stepping the fixture's engine and comparing with closed-form values. Most cases use a
 * body without gravity so that one effect can be measured alone. The later tests cover which body
 * a collider belongs to as bodies and children come and go, ending with a world of many objects
 * that are switched off and on. Expected values assume the 0.02 s fixed step, either through dt()
 * or written out.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using RigidbodyTest = PhysicsTest;

// The torque test reuses this type, where the expected change is in radians per second and the
// inertia takes the place of the mass.
struct ForceCase {
    ForceMode mode;
    float expectedDeltaV;  // for a push of 4 on a body of mass 2 over one 0.02 s step
};

TEST_F(RigidbodyTest, EachForceModeChangesVelocityByItsRule) {
    // Force and Acceleration act over the step; Impulse and VelocityChange act at once. Force and
    // Impulse divide by the mass. The results are 0.04, 0.08, 2 and 4 m/s.
    const ForceCase cases[] = {
        {ForceMode::Force, 4.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4.0f},
    };
    float x = 0;
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Bodies from earlier passes stay in the world, so each new one goes 5 m further along x,
        // where the unit boxes cannot touch.
        Rigidbody* rb = floatingBody("Body", {x += 5, 10, 0});
        rb->setMass(2);
        rb->addForce({4, 0, 0}, c.mode);
        steps();
        EXPECT_NEAR(rb->velocity().x, c.expectedDeltaV, 1e-5f);
        EXPECT_NEAR(rb->velocity().y, 0, 1e-6f);
    }
}

TEST_F(RigidbodyTest, EachTorqueModeChangesAngularVelocityByItsRule) {
    // A sphere of mass 2 and radius 0.5: inertia 2/5 m r^2 = 0.2 about every axis.
    const float inertia = 0.2f;
    // The same four rules with inertia for mass give 0.4, 0.08, 20 and 4 rad/s.
    const ForceCase cases[] = {
        {ForceMode::Force, 4.0f / inertia * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / inertia},
        {ForceMode::VelocityChange, 4.0f},
    };
    float x = 0;
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        GameObject* go = GameObject::create("Ball");
        go->transform().setPosition({x += 5, 10, 0});
        go->addComponent<SphereCollider>();
        auto* rb = go->addComponent<Rigidbody>();
        rb->setMass(2);
        rb->setUseGravity(false);
        rb->setAngularDrag(0);
        // Checked before the torque is applied, so a wrong tensor shows up here and not only as a
        // wrong angular velocity.
        EXPECT_NEAR(rb->inertiaTensor().y, inertia, 1e-5f);
        rb->addTorque({0, 4, 0}, c.mode);
        steps();
        EXPECT_NEAR(rb->angularVelocity().y, c.expectedDeltaV, 1e-3f);
    }
}

TEST_F(RigidbodyTest, ForceAtAnOffsetPositionAlsoTurnsTheBody) {
    Rigidbody* rb = floatingBody("Body", {0, 10, 0});
    // An impulse of 1 on the default mass of 1 gives 1 m/s. The velocity is read with no step in
    // between, so impulses must take effect inside the call.
    rb->addForceAtPosition({0, 0, 1}, rb->position() + Vector3(1, 0, 0), ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().z, 1, 1e-5f);
    // Torque r x F = (1,0,0) x (0,0,1) = (0,-1,0).
    EXPECT_LT(rb->angularVelocity().y, 0);
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndGravity) {
    Rigidbody* rb = dynamicBox("Body", {0, 5, 0});
    rb->setIsKinematic(true);
    // On a dynamic body this would mean about 20 m of travel in the 0.2 s that follow, so an
    // ignored force is easy to tell from a small one.
    rb->addForce({100, 0, 0}, ForceMode::VelocityChange);
    steps(10);
    EXPECT_EQ(rb->transform().position(), Vector3(0, 5, 0));
}

TEST_F(RigidbodyTest, FallsUnderGravityAndFollowsAGravityChange) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Rigidbody* rb = dynamicBox("Body", {0, 100, 0});
    steps(10);
    // Ten steps of 0.02 s give -9.81 * 0.2 = -1.962 m/s.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 10 * dt(), 1e-3f);
    // The new gravity has no y part, so the falling speed must stay as it was while x gains 2 *
    // 0.2 = 0.4 m/s.
    Physics::setGravity({2, 0, 0});
    EXPECT_EQ(Physics::gravity(), Vector3(2, 0, 0));
    const Vector3 before = rb->velocity();
    steps(10);
    EXPECT_NEAR(rb->velocity().x - before.x, 2 * 10 * dt(), 1e-3f);
    EXPECT_NEAR(rb->velocity().y, before.y, 1e-4f);
}

TEST_F(RigidbodyTest, WithoutGravityABodyKeepsItsHeight) {
    Rigidbody* rb = dynamicBox("Body", {0, 3, 0});
    rb->setUseGravity(false);
    steps(20);
    EXPECT_EQ(rb->transform().position(), Vector3(0, 3, 0));
}

TEST_F(RigidbodyTest, PositiveAngularVelocityAboutUpSwingsForwardTowardRight) {
    Rigidbody* rb = floatingBody("Body", {0, 3, 0});
    rb->setAngularVelocity({0, 3.14159265f / 2, 0});  // a quarter turn per second
    steps(50);                                        // one second
    // Forward starts at +z, and a positive quarter turn about up takes it to +x.
    const Vector3 forward = rb->transform().forward();
    EXPECT_NEAR(forward.x, 1, 1e-3f);
    EXPECT_NEAR(forward.z, 0, 1e-3f);
    EXPECT_TRUE(rb->transform().rotation() == Quaternion::angleAxis(90, Vector3::up()));
}

TEST_F(RigidbodyTest, DragScalesVelocityEveryStep) {
    Rigidbody* rb = floatingBody("Body", {0, 3, 0});
    rb->setDrag(5);
    rb->setVelocity({10, 0, 0});
    steps();
    // Drag is a linear factor per step: 10 * (1 - 0.1) = 9. An exponential decay would give about
    // 9.05, well outside the tolerance.
    EXPECT_NEAR(rb->velocity().x, 10 * (1 - 5 * dt()), 1e-4f);
}

TEST_F(RigidbodyTest, FrozenAxesHoldPositionAndRotation) {
    Rigidbody* rb = dynamicBox("Body", {0, 3, 0});
    rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The constraints are already set when this velocity arrives, so its y part and gravity must
    // both be held back. The free x axis still moves 1 m/s * 0.2 s = 0.2 m.
    rb->setVelocity({1, 5, 0});
    rb->addTorque({0, 10, 0}, ForceMode::VelocityChange);
    steps(10);
    EXPECT_NEAR(rb->transform().position().y, 3, 1e-6f);
    EXPECT_NEAR(rb->transform().position().x, 10 * dt(), 1e-4f);
    EXPECT_TRUE(rb->transform().rotation() == Quaternion::identity());
}

TEST_F(RigidbodyTest, KinematicMoveCarriesTheBodyAndPushesDynamicOnes) {
    Rigidbody* pusher = dynamicBox("Pusher", {0, 0.5f, 0});
    pusher->setIsKinematic(true);
    Rigidbody* pushed = dynamicBox("Pushed", {1.2f, 0.5f, 0});
    // Without gravity the box needs no ground, and any motion along x comes from the pusher.
    pushed->setUseGravity(false);
    for (int i = 1; i <= 10; ++i) {
        // The move is carried out by the next step, which ends exactly at the target. The pusher's
        // front face starts at 0.5 and the other box's side at 0.7, so contact begins after about
        // two moves of 0.1, and the pusher ends with its face at 1.5.
        pusher->movePosition({0.1f * i, 0.5f, 0});
        steps();
        EXPECT_NEAR(pusher->transform().position().x, 0.1f * i, 1e-5f);
    }
    EXPECT_GT(pushed->transform().position().x, 1.2f);
    EXPECT_GT(pushed->velocity().x, 0);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
    Rigidbody* rb = dynamicBox("Body", {0, 10, 0});
    steps(5);
    rb->transform().setPosition({5, 20, 0});
    steps();
    EXPECT_NEAR(rb->transform().position().x, 5, 1e-5f);
    // By now the body falls at no more than about 1.2 m/s, which is some 2.4 cm in one step, so
    // the bound holds whether or not the teleport keeps the speed.
    EXPECT_GT(rb->transform().position().y, 19.9f);
}

TEST_F(RigidbodyTest, ABoxSettlesOnTheGroundAndSleeps) {
    ground();
    Rigidbody* rb = dynamicBox("Body", {0, 2, 0});
    // Six seconds: the fall of 1.5 m takes about 0.55 s, and the rest is time to settle and fall
    // asleep.
    steps(300);
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(rb->isSleeping());
    // Both calls change the state at once, with no step needed.
    rb->wakeUp();
    EXPECT_FALSE(rb->isSleeping());
    rb->sleep();
    EXPECT_TRUE(rb->isSleeping());
}

TEST_F(RigidbodyTest, CollidersBelowJoinTheBodyAndFallBackWhenItGoes) {
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setPosition({0, 5, 0});
    GameObject* child = GameObject::create("Child", &parent->transform());
    child->transform().setLocalPosition({1, 0, 0});
    auto* collider = child->addComponent<BoxCollider>();
    // The collider exists before any body does, so it starts out static and must be taken over
    // when the parent gains a Rigidbody.
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    auto* rb = parent->addComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), rb);
    // The child's box is the only collider, so the centre of mass sits at its local offset of 1
    // and not at the parent's origin.
    EXPECT_NEAR(rb->centerOfMass().x, 1, 1e-5f);
    steps(10);
    EXPECT_LT(child->transform().position().y, 5);
    // After this call rb must not be dereferenced; the checks below go through the collider and
    // the child alone.
    destroyImmediate(rb);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    const Vector3 held = child->transform().position();
    steps(10);
    // Exact equality is intended: a static collider must not move at all.
    EXPECT_EQ(child->transform().position(), held);
}

TEST_F(RigidbodyTest, AMassBelowTheMinimumIsRaisedWithAnError) {
    LogCapture log;
    Rigidbody* rb = dynamicBox("Body", {0, 0, 0});
    rb->setMass(0);
    // The mass is raised to the minimum instead of the call being dropped, which would have left
    // the 1 set by the builder.
    EXPECT_FLOAT_EQ(rb->mass(), 1e-7f);
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "mass"));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Bodies and colliders leaving the world leave holes in its lists that are squeezed out later; after
// heavy churn every query and step must still see exactly the ones present, with a body's child
// colliders moving in and out of its shape.
TEST_F(PhysicsTest, ManyBodiesJoiningAndLeavingKeepTheWorldExact) {
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 60; ++i) {
        // Boxes 3 m apart leave gaps of 2 m, so each downward ray below can meet only the box of
        // its own index.
        GameObject* go = staticBox("Box", {float(i) * 3, 0, 0});
        // Kinematic bodies stay where they were put, which keeps the expected hits fixed through
        // the step.
        go->addComponent<Rigidbody>()->setIsKinematic(true);
        boxes.push_back(go);
    }
    // Twenty boxes leave (0, 3, 6 and so on) and the next loop brings back ten of them (0, 6, 12
    // and so on), so 50 remain.
    for (int i = 0; i < 60; i += 3)
        boxes[size_t(i)]->setActive(false);
    // Joining again after the holes: the lists are squeezed while these join.
    for (int i = 0; i < 60; i += 6)
        boxes[size_t(i)]->setActive(true);
    // A body added over a child collider takes it into its shape; removing the body gives it back.
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setPosition({0, 0, 10});
    GameObject* child = staticBox("Child", {5, 0, 10});
    // The child keeps its world position when parented, so it stays at x = 5, z = 10, where the
    // rays below look for it.
    child->transform().setParent(&parent->transform());
    auto* body = parent->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    steps();
    RaycastHit hit;
    for (int i = 0; i < 60; ++i) {
        // Absent are the multiples of 3 that are not multiples of 6: box 3 is gone, box 6 came
        // back and box 4 never left.
        const bool present = i % 3 != 0 || i % 6 == 0;
        const bool hitIt = Physics::raycast({float(i) * 3, 5, 0}, {0, -1, 0}, hit, 10);
        EXPECT_EQ(hitIt, present) << "box " << i;
        if (hitIt) {
            EXPECT_EQ(hit.collider->gameObject().name(), "Box");
        }
    }
    ASSERT_TRUE(Physics::raycast({5, 5, 10}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.rigidbody.get(), body);
    // The child is detached while the parent is off, so the body comes back with no collider below
    // it. No step runs before the next ray, so the child must already be back in the world as a
    // static collider.
    parent->setActive(false);
    parent->transform().detachChildren();
    parent->setActive(true);
    ASSERT_TRUE(Physics::raycast({5, 5, 10}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.rigidbody.get(), nullptr) << "the child collider is static again";
}

}  // namespace
}  // namespace engine::testing
