/*
 * Drags a floating cube through a guide point and checks the joint between them, the body's mass
 * and the handling of obstacles. A touch down moves the control point to the grab point and
 * requests a joint, which the next physics step creates. Moves shift the control point, and a
 * blocked move drops the joint until a later step makes it again. Touch up removes the joint and
 * restores the mass, so tests must step between a touch and checks on the joint.
 */
#include "game/ravad/PhysicsMoveGuidePoint.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/ravad/PhysicsEnvironmentContext.h"
#include "game/ravad/PhysicsMovableObject.h"
#include "game/ravad/PhysicsMoveBehavior.h"

namespace {

// Compares by distance, so the tolerance covers the three axes together. The message prints `a`,
// so the actual value belongs first.
void expectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_NEAR((a - b).magnitude(), 0, 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// A floating unit cube of mass 2 at the origin and its guide point, both started.
class PhysicsMoveGuidePointTest : public ::testing::Test {
  protected:
    PhysicsMoveGuidePointTest() {
        engine::GameObject* box = engine::GameObject::create("Box");
        box->addComponent<engine::BoxCollider>();
        body = box->addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setMass(2);
        cube = box->addComponent<CubePhysicsMovableObject>();
        guidePoint = engine::GameObject::create("Guide")->addComponent<PhysicsMoveGuidePoint>();
        guidePoint->target = cube;
        // The box and guide must have had a frame, with the target already assigned, before the
        // guide point is initialized.
        frames(1);
        guidePoint->forceInitialize();
    }
    void frames(int n) { engine.runFrames(n); }
    void step() { engine.step(engine::Time::fixedDeltaTime()); }
    // `size` is the full edge length, so a wall of size 1 at x = 3 spans 2.5 to 3.5.
    engine::Collider* wall(engine::Vector3 position, float size) {
        engine::GameObject* o = engine::GameObject::create("Wall");
        o->transform().setPosition(position);
        o->transform().setLocalScale({size, size, size});
        return o->addComponent<engine::BoxCollider>();
    }
    engine::Vector3 point() const { return guidePoint->controlPoint->position(); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Rigidbody* body = nullptr;
    CubePhysicsMovableObject* cube = nullptr;
    PhysicsMoveGuidePoint* guidePoint = nullptr;
};

TEST_F(PhysicsMoveGuidePointTest, GrabsAtTheTouchInsideTheCubeAndAtTheNearestSurfacePointOutside) {
    // The cube reaches 0.5 on each side. A touch inside it is returned unchanged, one at x = 0.8
    // is pulled back to the face at 0.5, and one beyond the range of 100 comes back as it was
    // given.
    expectNear(cube->getClosestPoint({0.2f, 0.1f, -0.3f}), {0.2f, 0.1f, -0.3f}, "inside");
    expectNear(cube->getClosestPoint({0.8f, 0.1f, 0}), {0.5f, 0.1f, 0}, "0.3 outside");
    expectNear(cube->getClosestPoint({200, 0, 0}), {200, 0, 0}, "beyond 100");
}

TEST_F(PhysicsMoveGuidePointTest, JointFromTheNextPhysicsStepUntilTouchUp) {
    ASSERT_TRUE(guidePoint->rb.get());
    EXPECT_TRUE(guidePoint->rb->isKinematic());
    guidePoint->handleTouchToggled({0.8f, 0.1f, 0}, true);
    expectNear(point(), {0.5f, 0.1f, 0}, "the control point goes to the grab point");
    // Touch down only marks the joint as wanted; reading it before a step finds none.
    EXPECT_FALSE(guidePoint->joint.get()) << "pending";
    step();
    engine::ConfigurableJoint* joint = guidePoint->joint.get();
    ASSERT_TRUE(joint);
    EXPECT_EQ(joint->connectedBody().get(), body);
    EXPECT_EQ(joint->xMotion(), engine::ConfigurableJointMotion::Limited);
    EXPECT_EQ(joint->zMotion(), engine::ConfigurableJointMotion::Limited);
    // A limited motion with a limit of 0 holds the cube at the grab point through the spring and
    // damper instead of locking it rigidly.
    EXPECT_EQ(joint->linearLimit().limit, 0);
    EXPECT_EQ(joint->linearLimitSpring().spring, 1000);
    EXPECT_EQ(joint->linearLimitSpring().damper, 100);
    // The cube stands unrotated at the origin when grabbed, so the grab point has the same numbers
    // in world space and in the cube's space.
    expectNear(joint->connectedAnchor(), {0.5f, 0.1f, 0}, "the grab point in the cube's space");

    // While a collision is reported the limit opens to 0.1, giving the cube some slack, and it
    // must return to exactly 0 when the collision ends.
    guidePoint->handleCollisionStateChange(true);
    EXPECT_FLOAT_EQ(joint->linearLimit().limit, 0.1f);
    guidePoint->handleCollisionStateChange(false);
    EXPECT_EQ(joint->linearLimit().limit, 0);

    guidePoint->handleTouchToggled({0.8f, 0.1f, 0}, false);
    EXPECT_FALSE(guidePoint->joint.get());
    // Measured through the body's transform because the step may have moved the cube; the control
    // point has to stay with the grab point on it.
    expectNear(point(), body->transform().transformPoint({0.5f, 0.1f, 0}), "left at the grab point");
}

TEST_F(PhysicsMoveGuidePointTest, DownAndUpWithinOneStepLeaveNoJoint) {
    guidePoint->handleTouchToggled({0, 0, 0}, true);
    // The release comes before the step that would create the joint, so it must also cancel the
    // pending request. Otherwise the cube would be attached with no finger down.
    guidePoint->handleTouchToggled({0, 0, 0}, false);
    step();
    step();
    EXPECT_FALSE(guidePoint->joint.get());
    // Looks for the component itself as well, since a cleared handle alone would not show that no
    // joint was left on the object.
    EXPECT_EQ(guidePoint->gameObject().getComponent<engine::ConfigurableJoint>(), nullptr);
}

TEST_F(PhysicsMoveGuidePointTest, MassIsScaledDuringTheDrag) {
    // The body weighs 2, so a scale of 3 gives 6 during the drag. Scales of 0 and -2 are not
    // applied and leave it at 2.
    const struct { float scale, during; } cases[] = {{3, 6}, {1, 2}, {0, 2}, {-2, 2}};
    for (const auto& c : cases) {
        guidePoint->massScaleWhenMoved = c.scale;
        guidePoint->handleTouchToggled({0, 0, 0}, true);
        EXPECT_FLOAT_EQ(body->mass(), c.during) << c.scale;
        // A second down without an up must neither scale again, which would give 18 for the first
        // case, nor store 6 as the mass to restore.
        guidePoint->handleTouchToggled({0, 0, 0}, true);
        EXPECT_FLOAT_EQ(body->mass(), c.during) << c.scale << ": a second down scales nothing more";
        guidePoint->handleTouchToggled({0, 0, 0}, false);
        EXPECT_FLOAT_EQ(body->mass(), 2) << c.scale << ": restored";
    }
    // Two of the cases have a scale that is not positive and each is touched down twice, yet the
    // warning appears once.
    EXPECT_EQ(log.count("massScaleWhenMoved is not positive"), 1u) << "once for the component";
}

TEST_F(PhysicsMoveGuidePointTest, MoveIntoAnObstacleIsUndoneAndTheObjectReattachedAStepLater) {
    guidePoint->unpenetrableColliders = {wall({3, 0, 0}, 1)};
    guidePoint->handleTouchToggled({0.5f, 0, 0}, true);
    step();
    ASSERT_TRUE(guidePoint->joint.get());
    // The second argument is a displacement, not a position: the control point goes from 0.5 to 1,
    // short of the wall that begins at 2.5.
    guidePoint->handleTouchMoved(point(), {0.5f, 0, 0});
    expectNear(point(), {1, 0, 0}, "a free move");
    EXPECT_TRUE(guidePoint->joint.get());
    // From 1, a move of 2 would end at 3, in the middle of the wall. No step has run since the
    // first move, so the cube's grab point is still at 0.5, and backing off by the move gives 0.5
    // - 2 = -1.5.
    guidePoint->handleTouchMoved(point(), {2, 0, 0});
    EXPECT_FALSE(guidePoint->joint.get()) << "hangs free";
    EXPECT_TRUE(guidePoint->shouldCreateJoint);
    expectNear(point(), {-1.5f, 0, 0}, "back at the grab point (0.5), backed off by the move");
    step();
    ASSERT_TRUE(guidePoint->joint.get()) << "re-attached";
}

TEST_F(PhysicsMoveGuidePointTest, MarkerInsideAnObstacleBlocksTheMove) {
    engine::GameObject* marker = engine::GameObject::create("Marker", &cube->transform());
    marker->transform().setLocalPosition({1, 0, 0});
    cube->nonPenetrablePoints = {&marker->transform()};
    // The wall spans 0.95 to 1.25 in x. It contains the marker at 1 but does not reach the cube's
    // face at 0.5, so only the marker can block this move.
    guidePoint->unpenetrableColliders = {wall({1.1f, 0, 0}, 0.3f)};
    guidePoint->handleTouchToggled({-0.5f, 0, 0}, true);
    step();
    ASSERT_TRUE(guidePoint->joint.get());
    guidePoint->handleTouchMoved(point(), {0.1f, 0, 0});
    // The control point was outside, the marker was not: back to the grab point and as far again away.
    expectNear(point(), {-0.6f, 0, 0}, "backed off");
    EXPECT_FALSE(guidePoint->joint.get());
    step();
    ASSERT_TRUE(guidePoint->joint.get());
    // The anchor stays at -0.5 although the control point now stands at -0.6, so backing off does
    // not shift where the cube is held.
    expectNear(guidePoint->joint->connectedAnchor(), {-0.5f, 0, 0}, "re-attached at the grab point");
}

TEST_F(PhysicsMoveGuidePointTest, BodySinkingIntoAnObstacleUndoesTheMove) {
    // The second wall spans 0.4 to 1.4 and so overlaps the cube by 0.1. The far wall is listed
    // first, so it is examined, and logged as not overlapping, before the overlap is found.
    guidePoint->unpenetrableColliders = {wall({5, 0, 0}, 1), wall({0.9f, 0, 0}, 1)};
    guidePoint->handleTouchToggled({0, 0, 0}, true);
    step();
    EXPECT_TRUE(guidePoint->evaluateOverlap({0.1f, 0, 0}));
    EXPECT_EQ(log.count("Colliders are not overlapping."), 1u) << "the far wall";
    EXPECT_FALSE(guidePoint->joint.get());
}

TEST_F(PhysicsMoveGuidePointTest, BehaviourMakesTheGuidePointWithTheObstaclesThatCount) {
    engine::GameObject* holder = engine::GameObject::create("Obstacles");
    engine::Collider* kept = wall({4, 0, 0}, 1);
    kept->transform().setParent(&holder->transform());
    engine::Collider* hidden = wall({6, 0, 0}, 1);
    hidden->transform().setParent(&holder->transform());
    hidden->gameObject().setActive(false);
    engine::Collider* off = wall({8, 0, 0}, 1);
    off->transform().setParent(&holder->transform());
    off->setEnabled(false);
    // The dragged cube is put under the holder too, so its own collider is among the four the
    // context returns. It must not become an obstacle to itself.
    cube->transform().setParent(&holder->transform());
    auto* context = holder->addComponent<PhysicsEnvironmentContext>();
    context->colliderHolder = holder;
    EXPECT_EQ(context->getColliders().size(), 4u) << "inactive ones included";

    auto* behaviour = engine::GameObject::create("Drag")->addComponent<PhysicsMoveBehavior>();
    behaviour->target = cube;
    behaviour->touchSensitivityScale = 2;
    behaviour->environmentContext = context;
    // Read from a fresh plane so that the test does not depend on the default value; a sensitivity
    // of 2 must halve it.
    const float defaultScale = engine::GameObject::create("Plane")->addComponent<TouchPlane>()->scaleTest;
    PhysicsMoveGuidePoint* made = behaviour->createGuidePoint();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject().name(), "PhysicsMoveGuidePoint");
    EXPECT_EQ(made->transform().parent(), &behaviour->transform());
    EXPECT_FLOAT_EQ(made->autocompletionThreshold, 0.25f);
    EXPECT_EQ(made->target.get(), cube);
    ASSERT_TRUE(made->touchPlane.get());
    EXPECT_FLOAT_EQ(made->touchPlane->scaleTest, defaultScale / 2);
    // Of the four colliders, the inactive one, the disabled one and the target's own are dropped,
    // which leaves `kept`.
    ASSERT_EQ(made->unpenetrableColliders.size(), 1u);
    EXPECT_EQ(made->unpenetrableColliders[0].get(), kept);
}

}  // namespace
