/*
 * Pins a hand of the fixture's character to a hand of a second one and checks the joint, its break
 * force, the layers of the hands and where the own character ends up. SetUp loads the level with
 * both placeholders and then makes both ragdolls kinematic. hands() returns a pin that is still
 * inactive, which a test adjusts and passes to run. The joint comes with a physics step after the
 * start and not in the start itself, so tests step further frames before they look at it.
 */
#include "game/characters/customizations/PinCharacterBonesCharacterCustomization.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/ragdoll/joint_break_broadcaster.h"
#include "game/core/GameLayers.h"
#include "tests/engine/math/printers.h"
#include "tests/game/characters/customizations/LoadedCharacterSupport.h"

namespace {

using engine::HumanBodyBones;
using engine::Vector3;

// The fixture's character (p) holds the right hand out to another (q) standing 2 m to its right. Both
// ragdolls are kinematic, on their animated poses, so the joint only holds.
class PinCharacterBonesTest : public chartest::LoadedCharacterTest {
  protected:
    // Called before the level loads, so the second character is loaded together with the first.
    void beforeLoad() override {
        q = placeholder(chartest::kModelTwo);
        q->transform().setPosition({2, 0, 0});
    }
    // The base SetUp has to come first, since the second puppet exists only in a loaded level. The
    // two frames let the bodies take up their animated poses before a test measures the gap
    // between the hands.
    void SetUp() override {
        LoadedCharacterTest::SetUp();
        puppet->setMode(engine::Ragdoll::Mode::Kinematic);
        otherPuppet()->setMode(engine::Ragdoll::Mode::Kinematic);
        frames(2);
    }
    engine::Ragdoll* otherPuppet() const { return q->getCharacter()->getPuppet(); }
    PinCharacterBonesCharacterCustomization* hands() {
        auto* pin = add<PinCharacterBonesCharacterCustomization>();
        pin->otherPlaceholder = q;
        pin->bone = HumanBodyBones::RightHand;
        pin->otherBone = HumanBodyBones::LeftHand;
        pin->limit = 0.05f;
        return pin;
    }
    engine::Transform& ownCharacter() const { return p->getCharacter()->transform(); }
    // Points from the own right hand to the other's left hand. Moving the own character by this
    // vector brings the two hands together.
    Vector3 handGap() const {
        return body(HumanBodyBones::LeftHand, otherPuppet())->transform().position() -
               body(HumanBodyBones::RightHand)->transform().position();
    }

    CharacterPlaceholder* q = nullptr;
};

TEST_F(PinCharacterBonesTest,
       TheOwnCharacterMovesOntoTheOtherBoneAndASpringyJointHoldsThemOnAnInvisibleLayer) {
    // Both values are read before the pin runs. Afterwards the own character must stand at start +
    // gap, so the whole character has moved by the distance between the hands.
    const Vector3 gap = handGap();
    // If the hands were already close, a character that never moved would pass as well.
    ASSERT_GT(gap.magnitude(), 0.3f);
    const Vector3 start = ownCharacter().position();
    PinCharacterBonesCharacterCustomization* pin = hands();
    run(pin);
    frames(2);  // past the next physics step
    engine::ConfigurableJoint* joint = pin->joint.get();
    ASSERT_NE(joint, nullptr);
    engine::Rigidbody* mine = body(HumanBodyBones::RightHand);
    engine::Rigidbody* theirs = body(HumanBodyBones::LeftHand, otherPuppet());
    EXPECT_EQ(&joint->gameObject(), &mine->gameObject());
    EXPECT_EQ(joint->connectedBody().get(), theirs);
    EXPECT_TRUE(joint->autoConfigureConnectedAnchor()) << "no offsets: the automatic anchors";
    EXPECT_FLOAT_EQ(joint->linearLimit().limit, 0.05f);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(joint->drive(axis).positionSpring, 10000);
        EXPECT_EQ(joint->drive(axis).positionDamper, 10);
        EXPECT_EQ(joint->drive(axis).maximumForce, 10000);
        EXPECT_EQ(joint->motion(axis), engine::ConfigurableJointMotion::Limited);
        EXPECT_EQ(joint->motion(axis + 3), engine::ConfigurableJointMotion::Free);
    }
    EXPECT_TRUE(std::isinf(joint->breakForce())) << "unbreakable without a break force";
    EXPECT_LT(Vector3::distance(ownCharacter().position(), start + gap), 1e-3f);
    EXPECT_LT(handGap().magnitude(), 0.01f) << "the hands meet";
    EXPECT_EQ(mine->gameObject().layer(), game::GameLayers::kInvisibleToEverything);
    EXPECT_EQ(theirs->gameObject().layer(), game::GameLayers::kInvisibleToEverything);
    EXPECT_EQ(engine::Layers::nameToLayer("InvisibleToEverything"), game::GameLayers::kInvisibleToEverything);
    // The pinned hands overlap, and both are on this layer. It has to ignore itself as well as
    // layer 0, or contact between them would work against the joint.
    EXPECT_TRUE(engine::Physics::getIgnoreLayerCollision(game::GameLayers::kInvisibleToEverything, 0));
    EXPECT_TRUE(engine::Physics::getIgnoreLayerCollision(game::GameLayers::kInvisibleToEverything,
                                                         game::GameLayers::kInvisibleToEverything));

    // The second round disables the pin when its joint is already gone. The hand's CharacterJoint
    // belongs to the ragdoll and has to survive both rounds.
    for (int round = 0; round < 2; ++round) {
        pin->setEnabled(false);
        frames(1);
        EXPECT_FALSE(pin->joint.get());
        EXPECT_NE(mine->gameObject().getComponent<engine::CharacterJoint>(), nullptr)
            << "the ragdoll's own joint stays";
        EXPECT_EQ(mine->gameObject().getComponent<engine::ConfigurableJoint>(), nullptr);
        pin->setEnabled(true);
    }
}

// Counting the frame of run, the checks fall at 101 frames (1.7 s), 131 (2.2 s) and 191 (3.2 s).
// The joint is unbreakable for the first 2 s, then gets 5000 and fades to 1000 within 1 s, so the
// second check finds a value in between and the third the final one.
TEST_F(PinCharacterBonesTest, ABreakForceComesAfterTwoSecondsFadingDownAndMoveBackWaitsForIt) {
    const Vector3 start = ownCharacter().position();
    engine::Rigidbody* mine = body(HumanBodyBones::RightHand);
    auto* broadcaster = mine->gameObject().addComponent<engine::JointBreakBroadcaster>();
    // The handle tells when the customization removes the component, which happens together with
    // setting the break force and not when the joint is made.
    engine::Handle<engine::JointBreakBroadcaster> watched(broadcaster);
    PinCharacterBonesCharacterCustomization* pin = hands();
    pin->breakForce = 5000;
    pin->reducedBreakForce = 1000;
    pin->reducedBreakForceDuration = 1;
    pin->moveBack = true;
    pin->disableCollisions = false;
    run(pin);
    frames(100);  // about 1.7 s
    ASSERT_TRUE(pin->joint.get());
    EXPECT_TRUE(std::isinf(pin->joint->breakForce()));
    EXPECT_TRUE(watched.get());
    EXPECT_GT(Vector3::distance(ownCharacter().position(), start), 0.3f) << "still moved onto the other";
    EXPECT_EQ(mine->gameObject().layer(), body(HumanBodyBones::Chest)->gameObject().layer())
        << "disableCollisions off";
    frames(30);  // about 2.2 s
    ASSERT_TRUE(pin->joint.get());
    EXPECT_LE(pin->joint->breakForce(), 5000);
    EXPECT_GT(pin->joint->breakForce(), 1000);
    EXPECT_FALSE(watched.get()) << "the joint-break broadcaster is removed";
    EXPECT_LT(Vector3::distance(ownCharacter().position(), start), 1e-3f) << "moved back";
    frames(60);
    ASSERT_TRUE(pin->joint.get());
    EXPECT_FLOAT_EQ(pin->joint->breakForce(), 1000);
}

TEST_F(PinCharacterBonesTest, WithoutABreakForceMoveBackIsAtOnceAndMaintainOffsetMovesNothing) {
    const Vector3 start = ownCharacter().position();
    PinCharacterBonesCharacterCustomization* back = hands();
    back->moveBack = true;
    run(back);
    frames(2);
    ASSERT_TRUE(back->joint.get());
    EXPECT_LT(Vector3::distance(ownCharacter().position(), start), 1e-3f) << "back in the same step";
    // Takes the first pin away at once, so its joint has no part in the second half.
    engine::destroyImmediate(&back->gameObject());

    PinCharacterBonesCharacterCustomization* kept = hands();
    // Uses the opposite hands, so this pin works on bodies the first one did not touch.
    kept->bone = HumanBodyBones::LeftHand;
    kept->otherBone = HumanBodyBones::RightHand;
    kept->maintainOffset = true;
    // An offset turns the automatic anchors off: the own anchor becomes the offset and the
    // connected one zero.
    kept->anchorOffset = {0, 0.1f, 0};
    run(kept);
    frames(2);
    ASSERT_TRUE(kept->joint.get());
    EXPECT_LT(Vector3::distance(ownCharacter().position(), start), 1e-3f);
    EXPECT_FALSE(kept->joint->autoConfigureConnectedAnchor());
    EXPECT_EQ(kept->joint->anchor(), Vector3(0, 0.1f, 0));
    EXPECT_EQ(kept->joint->connectedAnchor(), Vector3::zero());
}

TEST_F(PinCharacterBonesTest, AMissingCharacterOrMuscleOrAnEarlyDisableMakesNoJoint) {
    // A placeholder with an empty model name has no character, so there is no ragdoll to pin to.
    CharacterPlaceholder* empty = placeholder("");
    PinCharacterBonesCharacterCustomization* nobody = hands();
    nobody->otherPlaceholder = empty;
    PinCharacterBonesCharacterCustomization* neck = hands();
    neck->otherBone = HumanBodyBones::Neck;
    PinCharacterBonesCharacterCustomization* early = hands();
    // Activated and disabled without a frame in between, so the physics step that would make the
    // joint finds the customization disabled.
    early->gameObject().setActive(true);
    early->setEnabled(false);  // before its first physics step
    run(nobody);
    run(neck);
    frames(3);
    EXPECT_FALSE(nobody->joint.get());
    EXPECT_FALSE(neck->joint.get());
    EXPECT_FALSE(early->joint.get());
    EXPECT_EQ(log.count("PinCharacterBonesCharacterCustomization on Customization: the other placeholder "
                        "(StickerCharacterPlaceholder) has no character with a ragdoll to pin to"),
              1u);
    EXPECT_EQ(
        log.count("PinCharacterBonesCharacterCustomization on Customization: the ragdoll has no muscle for "
                  "bone Neck"),
        1u);
    // All three pins aim at this hand, so one look at it covers them all.
    EXPECT_EQ(body(HumanBodyBones::RightHand)->gameObject().getComponent<engine::ConfigurableJoint>(),
              nullptr);
}

}  // namespace
