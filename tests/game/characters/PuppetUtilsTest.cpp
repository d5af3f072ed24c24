/*
 * Exercises the lookups, conversions and tweens of PuppetUtils on a humanoid rig with a ragdoll
 * that the RigTest base supplies. The fixture adds nothing of its own, and gtest builds a new one
 * for each test, so a test may unmap bones, erase muscles or swap the target animator without
 * touching its neighbours. Most tests call a static helper and compare its result with a bone or
 * object of the rig. The last test also runs frames, because tweens need time to pass.
 */
#include "game/characters/PuppetUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::HumanBodyBones;

class PuppetUtilsTest : public chartest::RigTest {};

TEST_F(PuppetUtilsTest, TheRigHasAnAnimatorAndARagdollThatFollowsIt) {
    ASSERT_TRUE(animator);
    ASSERT_TRUE(puppet);
    EXPECT_EQ(puppet->targetAnimator.get(), animator);
    EXPECT_EQ(puppet->muscles.size(), 16u);
}

TEST_F(PuppetUtilsTest, GetLimbFallsBackOneStepDownTheNumberingOnly) {
    avatar.setBone(HumanBodyBones::Chest, "");
    avatar.setBone(HumanBodyBones::LeftUpperLeg, "");
    // Chest is unmapped by now. With the flag true the lookup moves one number down, from Chest to
    // Spine, and with false the same lookup ends in null.
    EXPECT_EQ(PuppetUtils::getLimb(animator, Limb::Chest, true), bone("Spine"));
    EXPECT_EQ(PuppetUtils::getLimb(animator, Limb::Chest, false), nullptr);
    EXPECT_EQ(PuppetUtils::getLimb(animator, Limb::LeftUpperLeg, true), bone("Head"))
        << "the step follows the numbering, not the body";
    EXPECT_EQ(PuppetUtils::getLimb(animator, Limb::Hips, false), bone("Hips"));
    EXPECT_EQ(PuppetUtils::getLimb(animator, Limb::None, true), bone("RightHand"))
        << "None is past the last limb: it falls back to RightHand";

    // No bone is set in these references, so the fallback has nothing to land on. Root is the
    // lowest step, and the result must be null rather than a read before the start of the
    // numbering.
    engine::BipedRagdollReferences none;
    EXPECT_EQ(PuppetUtils::getLimb(none, Limb::Root), nullptr) << "a missing root has no further step";
    EXPECT_EQ(PuppetUtils::getLimb(nullptr, Limb::Root, true), nullptr);
}

TEST_F(PuppetUtilsTest, MusclesOfBonesHeadsAndLimbs) {
    // The result is dereferenced without a check, so a rig that lost its head muscle would crash
    // here instead of failing an expectation.
    EXPECT_EQ(PuppetUtils::getBoneMuscle(puppet, HumanBodyBones::Head)->target.get(), bone("Head"));
    EXPECT_EQ(PuppetUtils::getBoneMuscle(puppet, HumanBodyBones::Neck), nullptr) << "no muscle for the neck";
    EXPECT_EQ(PuppetUtils::getHeadMuscle(puppet)->target.get(), bone("Head"));
    EXPECT_EQ(PuppetUtils::getLimbMuscle(puppet, Limb::LeftHand)->target.get(), bone("LeftHand"));

    // A ragdoll without head and neck muscles.
    const int headIndex = puppet->getMuscleIndex(HumanBodyBones::Head);
    // A negative index means that there is no such muscle. Stopping here keeps the erase below
    // from being given an iterator before the start of the array.
    ASSERT_GE(headIndex, 0);
    // Erasing shifts the later muscles down one place, so headIndex and pointers to muscles taken
    // earlier must not be used after this.
    puppet->muscles.erase(puppet->muscles.begin() + headIndex);
    ASSERT_LT(puppet->getMuscleIndex(HumanBodyBones::Head), 0);
    engine::Muscle* head = PuppetUtils::getHeadMuscle(puppet);
    ASSERT_TRUE(head) << "without head and neck muscles the chest's stands in";
    EXPECT_EQ(head->target.get(), bone("Chest"));

    // Neither humanoid nor an IK rig: nothing is found.
    avatar.isHuman = false;
    // This animator sits on an object of its own with no full-body IK beside it. Clearing isHuman
    // alone would not do, since the rig's own animator can still be answered for by its IK.
    engine::Animator* plain = engine::GameObject::create("Plain")->addComponent<engine::Animator>();
    puppet->targetAnimator = plain;
    EXPECT_EQ(PuppetUtils::getBoneMuscle(puppet, HumanBodyBones::Hips), nullptr);
    EXPECT_EQ(PuppetUtils::getHeadMuscle(nullptr), nullptr);
}

TEST_F(PuppetUtilsTest, OnAnIKRigTheMuscleOfTheBoneOrItsParentIsFound) {
    avatar.isHuman = false;  // the full-body IK on the animator's object answers now
    // The search accepts a muscle whose target is the bone or the bone's parent and stops at the
    // first match in the array. The forearm's muscle stands before the hand's, so asking for
    // LeftHand yields LeftLowerArm.
    engine::Muscle* hand = PuppetUtils::getBoneMuscle(puppet, HumanBodyBones::LeftHand);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->target.get(), bone("LeftLowerArm")) << "the parent's muscle comes first in the array";
}

TEST_F(PuppetUtilsTest, ConversionsBetweenEffectorsBonesAndLimbs) {
    struct Row {
        FullBodyBipedEffector effector;
        Limb limb;
    };
    // Value 42 names no effector and ends at Spine, the same limb as Body. Shoulder and thigh
    // effectors map to the upper segment of their arm or leg.
    for (const Row& row : {Row{FullBodyBipedEffector::Body, Limb::Spine},
                           Row{FullBodyBipedEffector::LeftShoulder, Limb::LeftUpperArm},
                           Row{FullBodyBipedEffector::RightThigh, Limb::RightUpperLeg},
                           Row{FullBodyBipedEffector::RightFoot, Limb::RightFoot},
                           Row{FullBodyBipedEffector(42), Limb::Spine}})
        EXPECT_EQ(PuppetUtils::convertIKEffectorToLimb(row.effector), row.limb) << int(row.effector);
    struct BoneRow {
        HumanBodyBones bone;
        Limb limb;
    };
    // LeftUpperLeg gives None here although Limb has a LeftUpperLeg, so this conversion is no
    // inverse of getLimb. Callers must expect None for ordinary bones too, not just for numbers
    // out of range such as 56.
    for (const BoneRow& row :
         {BoneRow{HumanBodyBones::Hips, Limb::Hips}, BoneRow{HumanBodyBones::Head, Limb::Head},
          BoneRow{HumanBodyBones::RightHand, Limb::RightHand},
          BoneRow{HumanBodyBones::LeftUpperLeg, Limb::None}, BoneRow{HumanBodyBones::Neck, Limb::None},
          BoneRow{HumanBodyBones::LeftIndexProximal, Limb::None}, BoneRow{HumanBodyBones(56), Limb::None}})
        EXPECT_EQ(PuppetUtils::getLimbForBone(row.bone), row.limb) << int(row.bone);
}

TEST_F(PuppetUtilsTest, LimbObjectsOfAMuscleGroupInMuscleOrder) {
    EXPECT_EQ(PuppetUtils::findLimbObject(puppet, engine::Muscle::Group::Hand),
              &bone("LeftHand")->gameObject());
    // The list starts with an entry to show that the results are appended: root must still be
    // first after both calls.
    std::vector<engine::GameObject*> objs{root};
    PuppetUtils::findLimbObjects(puppet, engine::Muscle::Group::Tail, objs);
    EXPECT_EQ(objs, std::vector<engine::GameObject*>{root}) << "no muscle of the group: unchanged";
    PuppetUtils::findLimbObjects(puppet, engine::Muscle::Group::Foot, objs);
    EXPECT_EQ(objs, (std::vector<engine::GameObject*>{root, &bone("LeftFoot")->gameObject(),
                                                      &bone("RightFoot")->gameObject()}));
    EXPECT_EQ(PuppetUtils::findLimbObject(puppet, engine::Muscle::Group::Prop), nullptr);
}

TEST_F(PuppetUtilsTest, ThePuppetBehaviourIsFoundBesideTheRagdoll) {
    EXPECT_EQ(PuppetUtils::getPuppetBehavior(puppet), nullptr) << "the template's Behaviours is empty";
    engine::Transform* behaviours = root->transform().find("Behaviours");
    ASSERT_TRUE(behaviours);
    engine::GameObject* holder = engine::GameObject::create("Holder", behaviours);
    auto* behaviour = holder->addComponent<engine::PuppetBehaviour>();
    // Inactive objects are easily skipped by component searches, so the holder is switched off
    // before the lookup.
    holder->setActive(false);
    EXPECT_EQ(PuppetUtils::getPuppetBehavior(puppet), behaviour) << "two levels below, inactive too";
}

TEST_F(PuppetUtilsTest, WeightTweensAndTheTargetMoveTakeTheirDuration) {
    engine::TweenHandle tween = PuppetUtils::DOPinWeight(puppet, 0, 1);
    PuppetUtils::DOMoveTarget(puppet, {0, 0, 4}, 2);  // `delay` is the duration
    // The pin tween lasts 1 s and the move 2 s, so after these frames the first must be over and
    // the second under way. The wide bounds on z leave the easing curve open.
    frames(60);
    EXPECT_NEAR(puppet->pinWeight, 0, 1e-4f);
    EXPECT_FALSE(tween.isActive());
    const float halfWay = puppet->targetRoot->position().z;
    EXPECT_GT(halfWay, 0.5f);
    EXPECT_LT(halfWay, 3.9f);
    // One frame more than the first batch, so that rounding in the summed frame times cannot leave
    // the move just short of its end.
    frames(61);
    EXPECT_NEAR(puppet->targetRoot->position().z, 4, 1e-3f);
}

}  // namespace
