/*
 * Checks two scene components against numbers worked out in advance. The hand tests place a target
 * in the world, run a frame and compare the hand's canvas position with the target's converted
 * one, under a fixed screen and camera. The joint test lets physics spin a body and reads how far
 * it turned. Both depend on frames: the hand is placed, and the joint is looked for, only after
 * the engine has run one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/screen.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/balancescale/HandPointer.h"
#include "game/balancescale/LimitRigidbodyRotation.h"
#include "game/ui/UIUtils.h"
#include "tests/game/balancescale/ui/BalanceUiFixture.h"

namespace {

using balance_ui_test::BalanceUiFixture;
using BalanceScale::HandPointer;
using BalanceScale::LimitRigidbodyRotation;

// A 1000 x 2000 screen seen by an orthographic main camera 10 units tall (100 px per unit), with the
// HUD's screen-space canvas and a hand from the shipped template.
class HandPointerTest : public BalanceUiFixture {
  protected:
    void SetUp() override {
        BalanceUiFixture::SetUp();
        engine::Screen::setSize(1000, 2000);
        auto* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().setPosition({0, 0, -10});
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        // This is half the height of the view: 20 units cover 2000 pixels, 100 pixels a unit, and
        // world y 0 falls on screen y 1000.
        camera->orthographicSize = 10;
        canvas = engine::GameObject::create("Hud");
        canvas->addComponent<engine::Canvas>();
        target = engine::GameObject::create("Target");
    }
    // Gives the hand its target before the first frame and then runs that frame, so the hand is in
    // place on return. The target is shared: a later call also moves it for a hand that still
    // exists.
    HandPointer* showHand(engine::Vector3 at) {
        target->transform().setPosition(at);
        HandPointer* hand =
            instantiate("balancescale/ui/hand_pointer", &canvas->transform()).getComponent<HandPointer>();
        hand->followedTransform = &target->transform();
        frames(1);
        return hand;
    }
    // Uses the shared conversion helper, so the tests measure where the hand sits relative to its
    // result and not whether the conversion itself is right.
    engine::Vector2 expectedAnchor(engine::Vector3 world) {
        return UIUtils::worldToCanvasPosition(engine::RectTransform::of(*canvas), *camera, world);
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(HandPointerTest, TheHandSitsOverItsTargetAtTheWorldOffset) {
    HandPointer* hand = showHand({1, 2, 0});
    hand->followedPositionOffset = {0, -0.5f, 0};
    frames(1);
    const engine::Vector2 anchored = engine::RectTransform::of(hand->gameObject()).anchoredPosition();
    // The offset is added in world space before the conversion: (1, 2) with (0, -0.5) gives (1,
    // 1.5). After the move to (-2, 0) the same offset gives (-2, -0.5).
    const engine::Vector2 expected = expectedAnchor({1, 1.5f, 0});
    EXPECT_NEAR(anchored.x, expected.x, 1e-3f);
    EXPECT_NEAR(anchored.y, expected.y, 1e-3f);
    target->transform().setPosition({-2, 0, 0});
    frames(1);
    EXPECT_NEAR(engine::RectTransform::of(hand->gameObject()).anchoredPosition().x,
                expectedAnchor({-2, -0.5f, 0}).x, 1e-3f);
}

TEST_F(HandPointerTest, AHandNearTheBottomOfTheSafeAreaIsDrawnSeventyUnitsHigher) {
    // The bottom edge of the safe area lies at screen y 200, which is world y -8.
    engine::Screen::setSafeArea({0, 200, 1000, 1700});
    struct Case {
        float worldY;  // screen y = 1000 + 100 * worldY
        bool raised;
    };
    // On screen these are y 250, 280, 320 and 1000, so 50, 80, 120 and 800 pixels above the safe
    // area's bottom. The first two are raised and the others not, which puts the border between 80
    // and 120 pixels.
    for (const Case& c : {Case{-7.5f, true}, Case{-7.2f, true}, Case{-6.8f, false}, Case{0, false}}) {
        HandPointer* hand = showHand({0, c.worldY, 0});
        const float y = engine::RectTransform::of(hand->gameObject()).anchoredPosition().y;
        const float plain = expectedAnchor({0, c.worldY, 0}).y;
        EXPECT_NEAR(y, plain + (c.raised ? 70.f : 0.f), 1e-3f) << c.worldY;
        // Removes the hand before the shared target moves on, so a case has just its own hand on
        // the canvas.
        engine::destroy(&hand->gameObject());
        frames(1);
    }
}

TEST_F(HandPointerTest, TheHandImageBobsTwentyUnitsDownAndBackEveryQuarterSecond) {
    HandPointer* hand = showHand({0, 0, 0});
    engine::RectTransform& image = hand->handImage.get()->rectTransform();
    const float rest = 0;  // the template's resting position
    // showHand has already run one frame, so these 15 bring the total to 16, exactly a quarter
    // second and the lowest point of the bob. Another quarter second brings the image back, and an
    // eighth more takes it halfway down.
    seconds(0.25f - balance_ui_test::kFrame);
    EXPECT_NEAR(image.anchoredPosition().y, rest - 20, 0.5f);
    seconds(0.25f);
    EXPECT_NEAR(image.anchoredPosition().y, rest, 0.5f);
    seconds(0.125f);
    EXPECT_NEAR(image.anchoredPosition().y, rest - 10, 1.f);
}

class LimitRigidbodyRotationTest : public BalanceUiFixture {};

TEST_F(LimitRigidbodyRotationTest, TheJointLimitsTheTurnAboutZAndLeavesMovingFree) {
    auto* object = engine::GameObject::create("Beam");
    auto* body = object->addComponent<engine::Rigidbody>();
    auto* limit = object->addComponent<LimitRigidbodyRotation>();
    // Set before the first frame, after which the joint exists and carries this range.
    limit->angleRange = 45;
    frames(1);
    engine::ConfigurableJoint* joint = limit->joint();
    ASSERT_NE(joint, nullptr);
    // With no connected body the joint holds the beam to the world and not to another object.
    EXPECT_EQ(joint->connectedBody().get(), nullptr);
    using Motion = engine::ConfigurableJointMotion;
    EXPECT_EQ(joint->xMotion(), Motion::Free);
    EXPECT_EQ(joint->yMotion(), Motion::Free);
    EXPECT_EQ(joint->zMotion(), Motion::Free);
    EXPECT_EQ(joint->angularXMotion(), Motion::Locked);
    EXPECT_EQ(joint->angularYMotion(), Motion::Locked);
    EXPECT_EQ(joint->angularZMotion(), Motion::Limited);
    EXPECT_FLOAT_EQ(joint->angularZLimit().limit, 45);
    // The x limits are not where the range goes.
    EXPECT_FLOAT_EQ(joint->lowAngularXLimit().limit, engine::SoftJointLimit{}.limit);
    // Compared with a default-constructed limit, which shows that both x limits were left
    // untouched.
    EXPECT_FLOAT_EQ(joint->highAngularXLimit().limit, engine::SoftJointLimit{}.limit);

    // Spun hard about z, the body stops turning at 45 degrees either way.
    body->setUseGravity(false);
    // Unhindered, 8 radians a second would turn the body about 458 degrees in the second it is
    // given, far past the limit. The second spin starts near +45 and has to cross to the other
    // side.
    for (float spin : {8.f, -8.f}) {
        body->setAngularVelocity({0, 0, spin});
        seconds(1);
        float z = object->transform().eulerAngles().z;
        // Euler angles are read from 0 to 360, so a turn of -45 comes back as 315 and is brought
        // back to -45 here.
        if (z > 180) z -= 360;
        EXPECT_LE(std::abs(z), 47.f) << spin;
        // The lower bound shows that the body really reached the limit; one that never turned
        // would pass the upper bound alone.
        EXPECT_GE(std::abs(z), 40.f) << spin;
    }
}

}  // namespace
