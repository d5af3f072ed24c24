/*
 * Checks that one control point steers the solver targets of two hands through offsets stored when
 * the level starts. The fixture stops short of starting the level, because options and bone
 * positions that shape the pose have to be set before it. After the start a test drags the point,
 * or moves a bone or target and runs a frame, which lets the reach limit or the following of a
 * completed point act.
 */
#include "game/guidepoints/ik/IKMultiGuidePoint.h"

#include <gtest/gtest.h>

#include "tests/game/guidepoints/ik/IKRigScene.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;
using gametest::expectNear;

// One guide point for both hands of a rig (its IK disabled: the tests move the bones), the hands 0.6 apart
// at height 1, in the guide-point level.
class IKMultiGuidePointTest : public gametest::IKRigScene {
  protected:
    void SetUp() override {
        gametest::IKRigScene::SetUp();
        addRig({{&engine::BipedReferences::leftHand, "LeftHand", {0.3f, 1, 0}},
                {&engine::BipedReferences::rightHand, "RightHand", {-0.3f, 1, 0}}});
        leftHand = bone(&engine::BipedReferences::leftHand);
        rightHand = bone(&engine::BipedReferences::rightHand);
        guidePoint = addGuidePoint<IKMultiGuidePoint>({0, 0, 0});
        guidePoint->ik = rig;
        guidePoint->effectorTypes = {FullBodyBipedEffector::LeftHand, FullBodyBipedEffector::RightHand};
        // The control point exists before the level starts; the start then places it between the
        // hands.
        control = guidePoint->controlPoint.get();
    }
    // Reads the solver's target rather than the bone: with the IK disabled the bones do not
    // follow.
    Vector3 target(FullBodyBipedEffector type) const { return rig->solver.getEffector(type).position; }
    // The touch stays down afterwards, so frames run after a drag count as dragging.
    void drag(Vector3 by) {
        guidePoint->handleTouchToggled(control->position(), true);
        guidePoint->handleTouchMoved(control->position() + by, by);
    }

    engine::Transform* leftHand = nullptr;
    engine::Transform* rightHand = nullptr;
    IKMultiGuidePoint* guidePoint = nullptr;
    engine::Transform* control = nullptr;
};

TEST_F(IKMultiGuidePointTest, PosingCentresThePointAndADragMovesEveryTarget) {
    startLevel();
    ASSERT_TRUE(guidePoint->isInitialized());
    // The centre is the mean of (0.3, 1, 0) and (-0.3, 1, 0). An offset is bone minus centre,
    // stored in the order of effectorTypes.
    expectNear(control->position(), {0, 1, 0});
    ASSERT_EQ(guidePoint->offsets.size(), 2u);
    expectNear(guidePoint->offsets[0], {0.3f, 0, 0});
    expectNear(guidePoint->offsets[1], {-0.3f, 0, 0});
    EXPECT_FLOAT_EQ(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).positionWeight, 1);
    // A target is the point plus its offset: 0.1 + 0.3 = 0.4 and 0.1 - 0.3 = -0.2.
    drag({0.1f, 0, 0});
    expectNear(target(FullBodyBipedEffector::LeftHand), {0.4f, 1, 0});
    expectNear(target(FullBodyBipedEffector::RightHand), {-0.2f, 1, 0});
}

TEST_F(IKMultiGuidePointTest, AnIgnoredAxisLeavesTheTargetsOwnCoordinate) {
    guidePoint->ignoreAxisY = true;
    startLevel();
    // The point itself rises to 1.2; the ignored axis holds back just the targets, which keep
    // their height of 1.
    drag({0.1f, 0.2f, 0});
    expectNear(control->position(), {0.1f, 1.2f, 0});
    expectNear(target(FullBodyBipedEffector::LeftHand), {0.4f, 1, 0});
    expectNear(target(FullBodyBipedEffector::RightHand), {-0.2f, 1, 0});
}

TEST_F(IKMultiGuidePointTest, SnappingToTheZAxisPosesAtDepthZeroAndEveryDragResetsTheDepth) {
    // The mean of the hands lies at depth 0.5, so a point posed at depth 0 shows the snap at work.
    leftHand->setPosition({0.3f, 1, 0.5f});
    rightHand->setPosition({-0.3f, 1, 0.5f});
    guidePoint->snapToZAxis = true;
    startLevel();
    expectNear(control->position(), {0, 1, 0});
    drag({0.1f, 0, 0.3f});
    EXPECT_FLOAT_EQ(control->localPosition().z, 0);
}

TEST_F(IKMultiGuidePointTest, UntouchedAPointTooFarFromTheFirstAnchorIsPulledBackToReach) {
    startLevel();
    control->setPosition({2, 1, 0});  // the first anchor (left hand minus its offset) is (0, 1, 0)
    frames(1);
    expectNear(control->position(), {1, 1, 0});
    // About 0.71 from the anchor, under the reach of 1, so the frame must leave it alone.
    control->setPosition({0.5f, 1.5f, 0});
    frames(1);
    expectNear(control->position(), {0.5f, 1.5f, 0});  // within reach
}

TEST_F(IKMultiGuidePointTest, WhileDraggedEachEffectorHoldsThePointWithinReachOfItsAnchor) {
    startLevel();
    drag({0.5f, 0, 0});
    // The dragged point at x = 0.5 is 2.5 from this anchor but just 0.5 from the left hand's, so
    // it is the second effector that pulls it in.
    rightHand->setPosition({-2.3f, 1, 0});  // its anchor is now (-2, 1, 0)
    frames(1);
    EXPECT_NEAR(Vector3::distance(control->position(), {-2, 1, 0}), 1, 1e-4f);
}

TEST_F(IKMultiGuidePointTest, ItMeasuresNothingAndCompletionOnlyMarksIt) {
    startLevel();
    EXPECT_FLOAT_EQ(guidePoint->getProgress(), 1);
    // The call returns false yet sets the mark, so the return value does not tell whether the
    // point is completed.
    EXPECT_FALSE(guidePoint->autocomplete(0.5f));
    EXPECT_TRUE(guidePoint->autocompleted);
    EXPECT_FALSE(guidePoint->autocomplete(0.5f));
    // The point goes to target minus offset: 1.3 - 0.3 = 1. That is about 1.41 from the left
    // hand's anchor, so the reach limit no longer holds a completed point.
    rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position = {1.3f, 2, 0};
    frames(1);
    expectNear(control->position(), {1, 2, 0});  // completed, it follows the first effector
}

TEST_F(IKMultiGuidePointTest, TheBoundarySphereHoldsCandidatesOnItsSurface) {
    guidePoint->boundaryRadius = 0.5f;
    startLevel();
    // The sphere is centred on the posed point (0, 1, 0): a candidate 2 above it comes back to 0.5
    // above it. The next one, 0.3 from the centre, is returned unchanged.
    expectNear(guidePoint->snapToBounds(Vector3(0, 3, 0)), {0, 1.5f, 0});
    expectNear(guidePoint->snapToBounds(Vector3(0.2f, 1.2f, 0.1f)), {0.2f, 1.2f, 0.1f});
}

}  // namespace
