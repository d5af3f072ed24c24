/*
 * Tests a hand that is posed, moved, tweened and attached to other objects. A pose selects the
 * transform that counts as the hand's center and gives the animator a trigger, and move() then
 * works from that center. The fixture builds the hand with its child rig and fingers, and the
 * tests call the hand directly or run frames and compare positions.
 */
#include "game/util/Hand.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace {

// 1/64 has an exact binary form, so adding up frame times brings no rounding error.
constexpr float kFrame = 1.f / 64.f;

// A hand with an animator on a child and two finger points at known offsets; without a controller the
// animator logs each trigger it is given as an unknown parameter, which counts the triggers.
class HandTest : public ::testing::Test {
  protected:
    HandTest() {
        // Tweens are static state, so they are cleared before and after each test to keep one
        // test's tweens out of the next.
        engine::Tweens::reset();
        engine::GameObject* object = engine::GameObject::createInactive("Hand");
        engine::GameObject* rig = engine::GameObject::create("Rig", &object->transform());
        rig->addComponent<engine::Animator>();
        middle = &engine::GameObject::create("Middle", &rig->transform())->transform();
        middle->setLocalPosition({0, 1, 0});
        tip = &engine::GameObject::create("Tip", &rig->transform())->transform();
        tip->setLocalPosition({0.5f, 2, 0});
        hand = object->addComponent<Hand>();
        hand->middleFinger = middle;
        hand->pointingFingerTip = tip;
        // Activated only once the fingers are assigned. The animator is not assigned here; the
        // hand has to find the one on its child.
        object->setActive(true);
        object->transform().setPosition({10, 0, 0});
    }
    ~HandTest() override { engine::Tweens::reset(); }

    engine::LogCapture log;
    engine::Engine engine;
    Hand* hand = nullptr;
    engine::Transform* middle = nullptr;
    engine::Transform* tip = nullptr;
};

TEST_F(HandTest, APoseMovesTheHandByItsFingerAndFiresItsTriggerOnlyOnAChange) {
    ASSERT_NE(hand->animator.get(), nullptr);
    hand->setPose(Hand::Pose::Flat);
    EXPECT_EQ(hand->centerTransform.get(), middle);
    const engine::Quaternion recorded = hand->targetRotation;
    // The hand is turned between two calls with the same pose, so recording the rotation a second
    // time would show up as a different targetRotation.
    hand->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    hand->setPose(Hand::Pose::Flat);
    EXPECT_EQ(log.count("'Flatten'"), 1u);
    EXPECT_EQ(hand->targetRotation, recorded) << "a repeated pose changes nothing";

    const engine::Vector3 finger = middle->position();
    // The target is reckoned from the finger, not from the hand. The finger is at (10, 1, 0), as
    // the turn about y leaves it in place, so the hand lands at (11, 3, 3).
    hand->move({1, 2, 3});
    EXPECT_EQ(hand->transform().position(), finger + engine::Vector3(1, 2, 3));

    engine::Transform* given = &engine::GameObject::create("Given")->transform();
    // A transform passed in takes precedence over the pose's own finger, here the tip.
    hand->setPose(Hand::Pose::Point, std::nullopt, given);
    EXPECT_EQ(hand->centerTransform.get(), given);
    EXPECT_EQ(log.count("'Point'"), 1u);
}

TEST_F(HandTest, RotationIsStoredButNeverTurnsTheHand) {
    const engine::Quaternion before = hand->transform().rotation();
    hand->setRotation(engine::Quaternion::euler(0, 0, 45));
    EXPECT_EQ(hand->getRotation(), engine::Quaternion::euler(0, 0, 45));
    EXPECT_EQ(hand->transform().rotation(), before);
}

TEST_F(HandTest, BehindACameraLookingStraightDownNothingMovesAcross) {
    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->addComponent<engine::Camera>();
    // Looking straight down leaves the camera's forward direction without a horizontal part, so
    // there is no direction to move the hand in.
    cameraObject->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
    hand->transform().setPosition({1, 2, 3});
    hand->moveBehindCamera(nullptr, 0.5f, true, 3);
    // 0.6 s come to 38 whole frames or 0.594 s, enough for the 0.5 passed above to run out.
    engine.runFrames(int(0.6f / kFrame), kFrame);
    EXPECT_NEAR(hand->transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(hand->transform().position().y, 2, 1e-4f);
    EXPECT_NEAR(hand->transform().position().z, 3, 1e-4f);
    EXPECT_FALSE(hand->gameObject().activeSelf()) << "disabled at the end";
}

TEST_F(HandTest, ItFollowsItsObjectPlusTheOffsetAfterTheUpdates) {
    engine::Transform* followed = &engine::GameObject::create("Followed")->transform();
    followed->setPosition({4, 5, 6});
    engine::Transform* offset = &engine::GameObject::create("Offset")->transform();
    // The offset is its local position: (4, 5, 6) + (0, 1, 0) = (4, 6, 6).
    offset->setLocalPosition({0, 1, 0});
    hand->followedObject = followed;
    hand->offsetTransform = offset;
    engine.runFrames(1, kFrame);
    EXPECT_EQ(hand->transform().position(), engine::Vector3(4, 6, 6));
}

}  // namespace
