/*
 * Runs an IK guide point inside a started level and drives it mostly with injected screen touches,
 * so that input, touch plane, control point and solver effector are exercised together. World
 * positions are turned into pixels by screenOf(), sent with touch(), and take effect as frames()
 * advances the level. The rig, guide point and its effector type are set before startLevel().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/guidepoints/ik/IKGuidePoint.h"
#include "tests/game/guidepoints/ik/IKRigScene.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;

// An IK guide point of a rig's left hand in the touch-plane level of the guide-point tests.
class IKGuidePointSceneTest : public gametest::IKRigScene {
  protected:
    void SetUp() override {
        gametest::IKRigScene::SetUp();
        addRig({{&engine::BipedReferences::leftHand, "LeftHand", {20, 10, 0}}});
        hand = bone(&engine::BipedReferences::leftHand);
        guidePoint = addGuidePoint<IKGuidePoint>({0, 0, 0});
        guidePoint->ik = rig;
        guidePoint->effectorType = FullBodyBipedEffector::LeftHand;
        startLevel();
    }

    engine::Transform* hand = nullptr;
    IKGuidePoint* guidePoint = nullptr;
};

TEST_F(IKGuidePointSceneTest, AtLevelStartTheHandleFollowsTheBoneAndTheControlPointStandsOnIt) {
    EXPECT_TRUE(guidePoint->isInitialized());
    EXPECT_EQ(guidePoint->controlPoint.get()->position(), hand->position());
    GuidePointSprite* sprite = spriteOf(guidePoint);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->followedTransform.get(), hand);
}

TEST_F(IKGuidePointSceneTest, AnInjectedDragStaysWithinReachAndTheReleaseGlidesHome) {
    engine::Transform* control = guidePoint->controlPoint.get();
    const engine::Vector2 start = screenOf(hand->position());
    touch(start, engine::TouchPhase::Began);
    frames(2);
    // Ten steps lead the finger to 3 units right of the hand, far past the 0.5 reach, so the later
    // distance check tests the clamp rather than a short drag.
    for (int step = 1; step <= 10; ++step) {
        touch(screenOf(hand->position() + Vector3(0.3f * step, 0, 0)), engine::TouchPhase::Moved);
        frames(1);
    }
    EXPECT_GT(control->position().x, hand->position().x + 0.1f) << "the drag moved the point";
    EXPECT_LE(Vector3::distance(control->position(), hand->position()), 0.5f + 1e-3f);
    EXPECT_EQ(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position, control->position());
    touch(screenOf(control->position()), engine::TouchPhase::Ended);
    // The release starts a glide instead of a jump, so frames must pass before the point can be
    // compared with the bone.
    frames(40);
    EXPECT_NEAR(Vector3::distance(control->position(), hand->position()), 0, 1e-3f);
}

TEST_F(IKGuidePointSceneTest, AGuidePointJoinsATouchAlreadyDownOnItsPlaneOnce) {
    EXPECT_FALSE(guidePoint->tryInitializeExistingTouchDown()) << "no touch is down";
    touch(screenOf({-200, -300, 0}), engine::TouchPhase::Began);  // far from the handle: the plane takes it
    frames(1);
    // The plane already holds the touch, so clearing the flag leaves a finger down that the guide
    // point does not know about. The try succeeds once and sets isTouchDown on the following
    // frame; reset() gives the try back.
    guidePoint->isTouchDown = false;  // as if the guide point had not been listening yet
    ASSERT_TRUE(guidePoint->tryInitializeExistingTouchDown());
    EXPECT_FALSE(guidePoint->tryInitializeExistingTouchDown()) << "only the first try counts";
    EXPECT_FALSE(guidePoint->isTouchDown) << "it joins on the next frame";
    frames(1);
    EXPECT_TRUE(guidePoint->isTouchDown);
    guidePoint->reset();
    EXPECT_FALSE(guidePoint->didTryToInitializeTouch) << "a reset allows another try";
}

TEST_F(IKGuidePointSceneTest, ACameraFacingGuidePointTurnsItsPlaneWithTheCamera) {
    guidePoint->keepOrientedToCamera = true;
    camera->transform().setRotation(engine::Quaternion::euler({0, 30, 0}));
    frames(1);
    const engine::Quaternion turned = plane->transform().rotation();
    const engine::Quaternion wanted = camera->transform().rotation();
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components.
    EXPECT_NEAR(std::abs(engine::Quaternion::dot(turned, wanted)), 1, 1e-5f);
}

}  // namespace
