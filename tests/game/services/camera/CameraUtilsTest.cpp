/*
 * Checks the camera helpers against hand-worked geometry: framing distances first, then the
 * positions built from them, then facing and yaw. With a 90 degree vertical view and aspect 0.5,
 * the view at distance d reaches d up and down but only d / 2 to each side, so width decides for
 * equal half sizes.
 */
#include "game/services/camera/CameraUtils.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/tween/tween.h"
#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using engine::Vector3;
using gametest::CameraRigTest;

TEST_F(CameraRigTest, LimitsAreTheDistancesAtWhichHalfSizesFillTheView) {
    camera->fieldOfView = 90;
    camera->setAspect(0.5f);
    const engine::Vector2 limits = CameraUtils::calculateLimits(*camera, 1, 1);
    EXPECT_NEAR(limits.x, 2, 1e-5f);
    EXPECT_NEAR(limits.y, 1, 1e-5f);
    // The single-size form gives the larger distance: half size 3 needs 3 / 0.5 = 6 for the width
    // and 3 for the height.
    EXPECT_NEAR(CameraUtils::calculateLimit(*camera, 3), 6, 1e-5f);
}

TEST_F(CameraRigTest, TheMainCameraIsFittedToARectangleOrABoxUnderItsPitch) {
    camera->fieldOfView = 90;
    camera->setAspect(0.5f);
    cameraTransform().setRotation(engine::Quaternion::euler(30, 0, 0));
    // Half sizes 1 x 1: 2 away horizontally, 1 vertically; the larger wins.
    const Vector3 p = CameraUtils::getCameraPositionForBounds(2, 2);
    EXPECT_NEAR(p.x, 0, 1e-5f);
    // The camera backs away from the origin along its view direction, so a distance of 2 at pitch
    // 30 splits into 2 * sin 30 up and 2 * cos 30 back.
    EXPECT_NEAR(p.y, 2 * 0.5f, 1e-4f);
    EXPECT_NEAR(p.z, -2 * 0.8660254f, 1e-4f);
    CameraUtils::cameraToPlaneParallelToCameraPlane(2, 2);
    EXPECT_NEAR(cameraTransform().position().z, p.z, 1e-5f);

    CameraUtils::cameraToBounds(engine::Bounds{{5, 1, 0}, {1, 1, 1}});
    EXPECT_NEAR(cameraTransform().position().x, 5, 1e-5f);
    // Here the whole 2 is spent along z and the height follows from the pitch, 2 * tan 30 above
    // the centre, so the view axis still passes through the centre.
    EXPECT_NEAR(cameraTransform().position().y, 1 + 2 * 0.57735027f, 1e-4f);
    EXPECT_NEAR(cameraTransform().position().z, -2, 1e-5f);
}

TEST_F(CameraRigTest, FacingAnObjectPlacesAndTurnsTowardsIt) {
    engine::GameObject* mover = target({});
    engine::GameObject* from = target({1, 0, 0});
    engine::GameObject* to = target({1, 0, 5});
    CameraUtils::orientToFaceObject(mover->transform(), from->transform(), to->transform(), 2);
    EXPECT_EQ(mover->transform().position(), Vector3(1, 0, 2));
    EXPECT_EQ(mover->transform().forward(), Vector3(0, 0, 1));

    // With both ends at one point there is no direction to face: the mover lands on that point and
    // its earlier 40 degree turn is reset, not kept.
    engine::GameObject* same = target({1, 0, 0});
    mover->transform().setRotation(engine::Quaternion::euler(0, 40, 0));
    CameraUtils::orientToFaceObject(mover->transform(), from->transform(), same->transform(), 2);
    EXPECT_EQ(mover->transform().position(), Vector3(1, 0, 0));
    EXPECT_TRUE(mover->transform().rotation() == engine::Quaternion::identity());
}

TEST_F(CameraRigTest, TheYawTweenBelongsToTheRig) {
    engine::TweenHandle tween = CameraUtils::doYawTo(*camera, 90, 0.5f);
    frames(30);
    EXPECT_FLOAT_EQ(rig->yaw, 90);
    tween = CameraUtils::doYawTo(*camera, 0, 0.5f);
    frames(5);
    // Killing by the rig finds the tween, though it was started through the camera; the count is 1
    // because the first tween has already run out.
    EXPECT_EQ(engine::Tweens::kill(rig), 1);
    const float stopped = rig->yaw;
    frames(30);
    EXPECT_FLOAT_EQ(rig->yaw, stopped);
}

}  // namespace
