/*
 * Checks the components that place guide points and other objects relative to poses or to the
 * camera. The fixture supplies a rig, a guide point below a configurator and two poses with a
 * left-hand marker each; a test picks the poses, calls generate and compares the resulting
 * position and axes. The marker is matched to the guide point through their common effector type.
 * The camera-facing component differs in that it acts by itself at the end of a frame, so its test
 * has to run one.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKGuidePointTouchPlaneConfigurator.h"
#include "game/guidepoints/ik/IKGuidePointTouchPlaneFacingScreenConfigurator.h"
#include "game/guidepoints/ik/OrientInFrontOfCamera.h"
#include "tests/game/guidepoints/GuidePointScene.h"
#include "tests/support/service_stand_ins.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;
using gametest::expectNear;

// A rig with a left hand, a configurator with a left-hand guide point below it, and two poses: the
// source marker at the origin and the target marker 2 along +z.
class GuidePointPlacementTest : public ::testing::Test {
  protected:
    GuidePointPlacementTest() {
        testsupport::resetServiceStandIns();
        rig = engine::GameObject::create("Character")->addComponent<engine::FullBodyIK>();
        // With the solver disabled the hand stays at (1, 1, 1), a place shared by neither pose's
        // marker, so a result taken from the bone would not pass for one taken from a marker.
        rig->setEnabled(false);
        engine::BipedReferences refs;
        refs.root = &rig->transform();
        refs.pelvis = &engine::GameObject::create("Pelvis", refs.root.get())->transform();
        refs.leftHand = &engine::GameObject::create("LeftHand", refs.pelvis.get())->transform();
        refs.leftHand->setPosition({1, 1, 1});
        rig->setReferences(refs);
        configurator =
            engine::GameObject::create("Configurator")->addComponent<IKGuidePointTouchPlaneConfigurator>();
        // The guide lies below the configurator, which is given no direct reference to it. It also
        // starts inactive, so generate has to reach inactive children too.
        engine::GameObject* guide = engine::GameObject::createInactive("Guide", &configurator->transform());
        guidePoint = guide->addComponent<IKGuidePoint>();
        guidePoint->effectorType = FullBodyBipedEffector::LeftHand;
        control = &engine::GameObject::create("Control Point", &guide->transform())->transform();
        // A nonzero offset makes it visible that generate puts the control point back to the
        // middle of its guide point.
        control->setLocalPosition({0.5f, 0.5f, 0.5f});
        guidePoint->controlPoint = control;
        source = pose("Source", {0, 0, 0});
        target = pose("Target", {0, 0, 2});
    }

    // Builds a pose by hand with a single left-hand marker, instead of recording one from the rig.
    // The marker's position is in world space.
    IKBoneOrientationCache* pose(const char* name, Vector3 leftHandAt) {
        auto* cache = engine::GameObject::create(name)->addComponent<IKBoneOrientationCache>();
        cache->ik = rig;
        auto* marker =
            engine::GameObject::create("LeftHand", &cache->transform())->addComponent<IKBoneOrientation>();
        marker->effectorType = FullBodyBipedEffector::LeftHand;
        marker->ik = rig;
        marker->transform().setPosition(leftHandAt);
        // The marker is listed explicitly, so the cache can answer for the left hand without
        // having to collect its children first.
        cache->orientations = {marker};
        return cache;
    }
    engine::Camera* camera(Vector3 at, engine::Quaternion rotation) {
        engine::GameObject* go = engine::GameObject::create("Camera");
        // No test hands its camera to the component it checks; the tag is what marks it as the
        // main one. Tag and placement are set before the Camera component is added.
        go->tag = "MainCamera";
        go->transform().setPositionAndRotation(at, rotation);
        return go->addComponent<engine::Camera>();
    }

    engine::Engine engine;
    engine::FullBodyIK* rig = nullptr;
    IKGuidePointTouchPlaneConfigurator* configurator = nullptr;
    IKGuidePoint* guidePoint = nullptr;
    engine::Transform* control = nullptr;
    IKBoneOrientationCache* source = nullptr;
    IKBoneOrientationCache* target = nullptr;
};

TEST_F(GuidePointPlacementTest, TheConfiguratorStandsTheGuidePointOnItsSourceMarkerFacingTheTarget) {
    configurator->sourcePose = source;
    configurator->targetPose = target;
    configurator->generate();
    expectNear(guidePoint->transform().position(), {0, 0, 0});
    // The guide point's own x axis is turned along the line from source to target. The markers
    // differ by 2 along z, so right becomes (0, 0, 1).
    expectNear(guidePoint->transform().right(), {0, 0, 1});
    expectNear(control->localPosition(), {0, 0, 0});
}

TEST_F(GuidePointPlacementTest, ExtendingMovesTheTargetMarkerAlongItsLineFromTheSource) {
    configurator->sourcePose = source;
    configurator->targetPose = target;
    guidePoint->gameObject().setActive(true);
    // The factor multiplies the distance from the source: 0 + 1.5 x 2 = 3 along z. It is a factor
    // and not an added length, which would have given 3.5.
    configurator->extendOrientations(1.5f);
    expectNear(target->getCachedOrientation(FullBodyBipedEffector::LeftHand)->transform().position(),
               {0, 0, 3});
}

// Only the target pose is set, so generate has to make its own source pose. It is kept in
// sourcePose as a child of the configurator, and a second run must find it there instead of adding
// another.
TEST_F(GuidePointPlacementTest, WithoutASourcePoseTheFirstRunRecordsOneAndTheNextRunReusesIt) {
    configurator->targetPose = target;
    configurator->generate();
    IKBoneOrientationCache* made = configurator->sourcePose.get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "SourceOrientationCache");
    EXPECT_EQ(made->transform().parent(), &configurator->transform());
    EXPECT_EQ(made->ik.get(), rig);
    configurator->generate();
    EXPECT_EQ(configurator->sourcePose.get(), made);
    int caches = 0;
    // Counting the children by name catches a second cache that was made but not stored, which the
    // pointer comparison above would miss.
    for (engine::Transform* child : configurator->transform().children())
        caches += child->gameObject().name() == "SourceOrientationCache";
    EXPECT_EQ(caches, 1);
}

TEST_F(GuidePointPlacementTest, OrientInFrontOfCameraPutsItsTargetFiveAheadFacingTheScreen) {
    // The camera is turned and moved away from the origin, so a result based on world axes or on
    // the origin would not match.
    const engine::Quaternion turned = engine::Quaternion::euler(0, 90, 0);
    engine::Camera* view = camera({1, 2, 3}, turned);
    engine::GameObject* go = engine::GameObject::createInactive("Orient");
    auto* orient = go->addComponent<OrientInFrontOfCamera>();
    engine::Transform* moved = &engine::GameObject::create("Moved")->transform();
    orient->target = moved;
    // The target is assigned while the object is inactive, so it is in place when activation
    // starts the wait for the end of the frame.
    go->setActive(true);
    EXPECT_EQ(moved->position(), Vector3::zero()) << "it waits for the end of the frame";
    engine.runFrames(1);
    expectNear(moved->position(), view->transform().position() + view->transform().forward() * 5);
    expectNear(moved->right(), view->transform().right());
}

TEST_F(GuidePointPlacementTest, TheFacingScreenConfiguratorStandsTheGuidePointOnItsMarker) {
    camera({0, 0, -10}, engine::Quaternion::identity());
    auto* facing =
        engine::GameObject::create("Facing")->addComponent<IKGuidePointTouchPlaneFacingScreenConfigurator>();
    // The guide point moves from the fixture's configurator to this one, because a configurator
    // works on the guide points below it.
    guidePoint->transform().setParent(&facing->transform());
    guidePoint->gameObject().setActive(true);
    // One pose is enough here: the position comes from its marker at z = 2 and the orientation
    // from the camera. The camera is not rotated, so the guide point's right is the x axis.
    facing->pose = target;
    facing->generate();
    expectNear(guidePoint->transform().position(), {0, 0, 2});
    expectNear(guidePoint->transform().right(), {1, 0, 0});
    expectNear(control->localPosition(), {0, 0, 0});
}

}  // namespace
