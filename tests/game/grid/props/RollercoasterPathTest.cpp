/*
 * Rides a rider transform around a loop whose anchors are child objects, and checks where it
 * stands after engine frames or direct calls. Each test builds its scene through loop() or
 * square() and runs frames before it reads the path. Distance is the state shared by the steps:
 * advancing raises it, and the rider's pose, and on request the camera's yaw, follow from it.
 */
#include "game/grid/props/RollercoasterPath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/services/camera/CameraMultiTarget.h"

namespace {

using engine::Vector3;

class RollercoasterPathTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 50.0f;

    // A loop through `anchors` (local positions of the loop object, which stands at (5, 0, 0)).
    RollercoasterPath* loop(std::initializer_list<Vector3> anchors) {
        engine::GameObject* object = engine::GameObject::create("Loop");
        object->transform().setPosition({5, 0, 0});
        for (const Vector3& a : anchors) {
            // Anchors are parented with local positions, so the anchor (10, 0, 0) stands at (15,
            // 0, 0) in the world.
            engine::GameObject* child = engine::GameObject::create("Anchor", &object->transform());
            child->transform().setLocalPosition(a);
        }
        // The rider is no child of the loop, so it does not count as an anchor. A further call to
        // loop() replaces this pointer, and the tests then look at the newest rider.
        rider = engine::GameObject::create("Rider");
        auto* path = object->addComponent<RollercoasterPath>();
        path->movedObject = &rider->transform();
        return path;
    }
    RollercoasterPath* square() { return loop({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* rider = nullptr;
};

TEST_F(RollercoasterPathTest, AConstantCurveOfOneAdvancesSpeedUnitsPerSecondOfPhysicsTime) {
    RollercoasterPath* path = square();
    engine.runFrames(1, kFrame);
    ASSERT_TRUE(path->path.has_value());
    // The four straight sides add up to 40, so a closed curve through the anchors passes 30 with
    // room to spare.
    EXPECT_GT(path->totalDistance, 30.0f);
    EXPECT_NEAR(
        Vector3::distance(rider->transform().position(), path->path->getPointAtDistance(path->distance)),
        0.0f, 1e-4f);
    // The first frame may already have moved the ride, so the advance is measured from here and
    // not from zero.
    const float distance0 = path->distance;
    const float time0 = engine::Time::fixedTime();
    // About 250 frames, or 50 units at speed 10. The elapsed time is read from the fixed clock,
    // since physics steps need not match frames one to one.
    engine.runFrames(int(5.0f / kFrame), kFrame);  // past the end of the first lap
    const float elapsed = engine::Time::fixedTime() - time0;
    ASSERT_GT(elapsed, 4.9f);
    EXPECT_NEAR(path->distance - distance0, 10.0f * elapsed, 1e-3f);
    // The distance is not wrapped at the end of a lap; the position lookup has to accept values
    // beyond the total.
    EXPECT_GT(path->distance, path->totalDistance);
    EXPECT_NEAR(
        Vector3::distance(rider->transform().position(), path->path->getPointAtDistance(path->distance)),
        0.0f, 1e-4f);
    // The loop is laid in the loop object's space.
    const engine::Bounds box = path->path->bounds();
    // The square's local centre (5, 0, 5) plus the object's offset of 5 in x gives 10 and 5.
    EXPECT_NEAR(box.center.x, 10.0f, 1e-3f);
    EXPECT_NEAR(box.center.z, 5.0f, 1e-3f);
}

TEST_F(RollercoasterPathTest, TheSpeedCurveScalesTheAdvanceByTheLapFraction) {
    RollercoasterPath* path = square();
    path->speedCurve = engine::AnimationCurve::constant(0.0f, 1.0f, 0.5f);
    engine.runFrames(1, kFrame);
    const float distance0 = path->distance;
    // Speed 10 times the curve's 0.5 times 0.1 s gives 0.5 units.
    path->advance(0.1f);
    EXPECT_NEAR(path->distance - distance0, 0.5f, 1e-5f);
}

TEST_F(RollercoasterPathTest, TheRotationOffsetTurnsTheRiderAQuarterTurnAboutItsUp) {
    RollercoasterPath* path = square();
    path->rotationOffset = {0, 90, 0};
    path->distance = 3.0f;
    engine.runFrames(1, kFrame);
    const engine::Quaternion onPath = path->path->getRotationAtDistance(path->distance);
    const engine::Transform& t = rider->transform();
    // Turning 90 degrees about up maps forward onto the path's right and leaves up alone; a dot
    // product of 1 means the unit vectors coincide.
    EXPECT_NEAR(Vector3::dot(t.forward(), onPath * Vector3::right()), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::dot(t.up(), onPath * Vector3::up()), 1.0f, 1e-4f);
}

TEST_F(RollercoasterPathTest, FewerThanTwoChildrenMakeNoLoopAndMoveNothing) {
    for (int anchors = 0; anchors < 2; ++anchors) {
        RollercoasterPath* path = anchors == 0 ? loop({}) : loop({{1, 2, 3}});
        // Away from the origin and from the anchors, so a stray write to the rider would show.
        rider->transform().setPosition({7, 7, 7});
        engine.runFrames(10, kFrame);
        EXPECT_FALSE(path->path.has_value());
        EXPECT_FLOAT_EQ(path->distance, 0.0f);
        EXPECT_EQ(rider->transform().position(), (Vector3{7, 7, 7}));
    }
}

TEST_F(RollercoasterPathTest, TheCameraYawFollowsTheRideWhenAsked) {
    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->addComponent<engine::Camera>();
    auto* rig = cameraObject->addComponent<CameraMultiTarget>();
    RollercoasterPath* path = square();
    engine.runFrames(5, kFrame);
    const float untouched = rig->yaw;
    path->yawOffset = 30.0f;
    path->setUpdateCameraYawBasedOnPath(true);
    path->distance = 12.0f;  // on the second side, heading along +z
    // Called directly instead of through a frame, which would advance the distance past 12.
    path->updateMovedObject();
    EXPECT_NEAR(rig->yaw, rider->transform().eulerAngles().y + 30.0f, 1e-4f);
    EXPECT_NE(rig->yaw, untouched);
}

}  // namespace
