/*
 * Checks the IK helper functions against a small hand-built biped, named transform trees and a
 * guide point under a turned camera definition. The lookup tests translate between effectors,
 * limbs, chains, human bones and rig transforms, with emphasis on what comes back when there is no
 * direct match. The tween test steps the engine by hand and stops a weight change halfway. The
 * last two tests decide when a guide point is turned relative to the camera and when it is left
 * alone.
 */
#include "game/guidepoints/IKUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"

namespace {

using engine::FullBodyBipedChain;
using engine::FullBodyBipedEffector;
using engine::HumanBodyBones;

// Names matter to the head and neck searches, which go by name on a generic rig; a null parent is
// not used here.
engine::Transform* child(const char* name, engine::Transform* parent) {
    return &engine::GameObject::create(name, parent)->transform();
}

class IKUtilsTest : public ::testing::Test {
  protected:
    // Builds a deliberately partial skeleton: there is no neck, right forearm, right thigh or
    // right calf, and the right foot hangs straight from the pelvis. Rows that expect null for the
    // neck rely on that gap.
    IKUtilsTest() {
        ik = engine::GameObject::create("Character")->addComponent<engine::FullBodyIK>();
        ik->setEnabled(false);  // the weights are read back, not solved
        engine::Transform* root = &ik->transform();
        refs.root = root;
        refs.pelvis = child("Pelvis", root);
        // Both entries are children of the pelvis, and index 1 is the chest, which the arms, the
        // head and the chest lookup refer to.
        refs.spine = {child("Spine", refs.pelvis.get()), child("Chest", refs.pelvis.get())};
        refs.head = child("Head", refs.spine[1].get());
        refs.leftUpperArm = child("LeftUpperArm", refs.spine[1].get());
        refs.leftForearm = child("LeftForearm", refs.leftUpperArm.get());
        refs.leftHand = child("LeftHand", refs.leftForearm.get());
        refs.rightUpperArm = child("RightUpperArm", refs.spine[1].get());
        refs.rightHand = child("RightHand", refs.rightUpperArm.get());
        refs.leftThigh = child("LeftThigh", refs.pelvis.get());
        refs.leftCalf = child("LeftCalf", refs.leftThigh.get());
        refs.leftFoot = child("LeftFoot", refs.leftCalf.get());
        refs.rightFoot = child("RightFoot", refs.pelvis.get());
        ik->setReferences(refs);
    }

    // Members are constructed before the constructor body runs, so the engine exists when the body
    // creates its first object.
    engine::Engine engine;
    engine::FullBodyIK* ik = nullptr;
    // Kept so that the tests can compare a lookup's answer with the very transform that was handed
    // to the IK.
    engine::BipedReferences refs;
};

// Each lookup table, read through its answers and its fallbacks.
TEST_F(IKUtilsTest, TheLookupTablesMapEveryVocabularyWithTheirFallbacks) {
    // Answers are cast to int so that one row type can hold several enums and a bool.
    struct Row {
        const char* lookup;
        int actual;
        int expected;
    };
    // Several answers are fallbacks. The body has no limb chain and yields LeftArm, the same as
    // the left hand, so a caller can't take LeftArm as proof of an arm. A shoulder has no limb and
    // yields None, while the head and an out-of-range limb both yield the Body effector. Limb
    // parts without an effector of their own go to a related one, such as the lower leg to the
    // foot.
    const Row rows[] = {
        {"chain of the left hand", int(IKUtils::convertTypeToLimbChain(FullBodyBipedEffector::LeftHand)),
         int(FullBodyBipedChain::LeftArm)},
        {"chain of the body", int(IKUtils::convertTypeToLimbChain(FullBodyBipedEffector::Body)),
         int(FullBodyBipedChain::LeftArm)},
        {"chain of the right foot", int(IKUtils::convertTypeToLimbChain(FullBodyBipedEffector::RightFoot)),
         int(FullBodyBipedChain::RightLeg)},
        {"chain of the right hand", int(IKUtils::convertTypeToLimbChain(FullBodyBipedEffector::RightHand)),
         int(FullBodyBipedChain::RightArm)},
        {"limb of the body", int(IKUtils::convertTypeToLimb(FullBodyBipedEffector::Body)), int(Limb::Spine)},
        {"limb of a shoulder", int(IKUtils::convertTypeToLimb(FullBodyBipedEffector::LeftShoulder)),
         int(Limb::None)},
        {"limb of the left foot", int(IKUtils::convertTypeToLimb(FullBodyBipedEffector::LeftFoot)),
         int(Limb::LeftFoot)},
        {"effector of the left lower leg", int(IKUtils::getBestEffectorForLimb(Limb::LeftLowerLeg)),
         int(FullBodyBipedEffector::LeftFoot)},
        {"effector of the right upper arm", int(IKUtils::getBestEffectorForLimb(Limb::RightUpperArm)),
         int(FullBodyBipedEffector::RightShoulder)},
        {"effector of the head", int(IKUtils::getBestEffectorForLimb(Limb::Head)),
         int(FullBodyBipedEffector::Body)},
        {"effector of an out-of-range limb", int(IKUtils::getBestEffectorForLimb(Limb(40))),
         int(FullBodyBipedEffector::Body)},
        {"human bone of the left thigh",
         int(IKUtils::getHumanBoneForEffector(FullBodyBipedEffector::LeftThigh)),
         int(HumanBodyBones::LeftUpperLeg)},
        {"human bone of the body", int(IKUtils::getHumanBoneForEffector(FullBodyBipedEffector::Body)),
         int(HumanBodyBones::Spine)},
        {"the feet are limbs", IKUtils::isLimb(FullBodyBipedEffector::RightFoot), 1},
        {"a thigh is not", IKUtils::isLimb(FullBodyBipedEffector::LeftThigh), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.lookup;
}

TEST_F(IKUtilsTest, RigReferencesComeFromTheBoneReferencesOfTheIK) {
    struct Row {
        const char* lookup;
        engine::Transform* actual;
        engine::Transform* expected;
    };
    // The mapping is not one to one by name. The LeftShoulder bone reaches the rig's leftUpperArm,
    // while the LeftUpperArm bone yields null although the rig has such a transform. Hips gives
    // the pelvis, but the Body effector gives the root, so the two are not interchangeable. A null
    // IK gives null.
    const Row rows[] = {
        {"left upper arm bone", IKUtils::getReferenceForBone(HumanBodyBones::LeftUpperArm, ik), nullptr},
        {"left shoulder bone", IKUtils::getReferenceForBone(HumanBodyBones::LeftShoulder, ik),
         refs.leftUpperArm.get()},
        {"neck bone", IKUtils::getReferenceForBone(HumanBodyBones::Neck, ik), nullptr},
        {"chest bone", IKUtils::getReferenceForBone(HumanBodyBones::Chest, ik), refs.spine[1].get()},
        {"left lower leg bone", IKUtils::getReferenceForBone(HumanBodyBones::LeftLowerLeg, ik),
         refs.leftCalf.get()},
        {"hips bone", IKUtils::getReferenceForBone(HumanBodyBones::Hips, ik), refs.pelvis.get()},
        {"body effector", IKUtils::getBoneReferenceForEffector(ik, FullBodyBipedEffector::Body),
         refs.root.get()},
        {"right shoulder effector",
         IKUtils::getBoneReferenceForEffector(ik, FullBodyBipedEffector::RightShoulder),
         refs.rightUpperArm.get()},
        {"left foot effector", IKUtils::getBoneReferenceForEffector(ik, FullBodyBipedEffector::LeftFoot),
         refs.leftFoot.get()},
        {"no IK", IKUtils::getReferenceForBone(HumanBodyBones::Head, nullptr), nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.lookup;
}

TEST_F(IKUtilsTest, AHeadOfAGenericRigIsTheFirstTransformWhoseLoweredNameHasTheWord) {
    // No avatar is set, so the head has to be found by name among the animator's descendants.
    auto* animator = engine::GameObject::create("Rig")->addComponent<engine::Animator>();
    engine::Transform* hips = child("Bip01 Pelvis", &animator->transform());
    engine::Transform* head = child("Bip01 Head", child("Bip01 Neck", hips));
    EXPECT_EQ(IKUtils::getHead(animator), head);
    EXPECT_EQ(IKUtils::getNeck(animator), head->parent());

    engine::Transform* band = child("Headband", &animator->transform());
    // Moves the band ahead of the pelvis, so the walk meets it before it descends to the real
    // head. "headband" contains "head", and the first match wins even when a better one lies
    // deeper.
    band->setSiblingIndex(0);
    EXPECT_EQ(IKUtils::getHead(animator), band) << "met earlier in pre-order";
    EXPECT_EQ(IKUtils::getHead(nullptr), nullptr);
}

TEST_F(IKUtilsTest, AHumanoidHeadIsTheAvatarsHeadBone) {
    engine::Avatar avatar;
    avatar.isHuman = true;
    avatar.setBone(HumanBodyBones::Head, "Skull");
    auto* animator = engine::GameObject::create("Humanoid")->addComponent<engine::Animator>();
    // A decoy that the name search would accept. Getting the skull, whose name lacks the word,
    // shows that the avatar's mapping decides for a humanoid.
    child("Headband", &animator->transform());
    engine::Transform* skull = child("Skull", &animator->transform());
    animator->setAvatar(&avatar);
    EXPECT_EQ(IKUtils::getHead(animator), skull);
    EXPECT_EQ(IKUtils::getNeck(animator), nullptr) << "a humanoid without a neck bone has none";
}

TEST_F(IKUtilsTest, WeightTweensAreStoppedByKillingTheIKComponentsTweens) {
    ik->solver.setIKPositionWeight(1);
    // Runs from 1 to 0 in one second. The linear ease makes the value proportional to time, so
    // half the time means half the weight.
    IKUtils::DOPositionWeight(ik, 0, 1).setEase(engine::Ease::Linear);
    IKUtils::DORotationWeight(ik, FullBodyBipedEffector::LeftHand, 1, 0.5f);
    IKUtils::DOPositionWeight(ik, FullBodyBipedEffector::RightFoot, 0.5f, 0.5f);
    // Five steps of 0.1 make half a second: the overall weight is near 0.5, and the two
    // half-second effector tweens have just reached their end values of 1 and 0.5.
    engine.runFrames(5, 0.1f);
    EXPECT_NEAR(ik->solver.getIKPositionWeight(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(ik->solver.getEffector(FullBodyBipedEffector::LeftHand).rotationWeight, 1);
    EXPECT_FLOAT_EQ(ik->solver.getEffector(FullBodyBipedEffector::RightFoot).positionWeight, 0.5f);

    // The tweens are registered under the IK component, so killing by that component reaches them.
    // The result counts the tweens stopped, and finished ones are no longer among them.
    EXPECT_EQ(engine::Tweens::kill(ik), 1) << "only the overall weight's tween still runs";
    const float stopped = ik->solver.getIKPositionWeight();
    // Another second would have brought the weight to 0 if the tween were still alive.
    engine.runFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(ik->solver.getIKPositionWeight(), stopped);
}

// A guide point under a camera definition that looks along +x.
class OrientGuidePointTest : public ::testing::Test {
  protected:
    OrientGuidePointTest() {
        auto* definition = engine::GameObject::create("View")->addComponent<CameraMultiTargetDefinition>();
        // Must be set before the normal is read, since the yaw determines it: 90 gives a view
        // along +x.
        definition->yaw = 90;
        view = definition->getCameraNormal();
        // The guide point is placed under the definition because orientGuidePointToCamera receives
        // nothing but the guide point.
        guidePoint =
            engine::GameObject::create("Guide", &definition->transform())->addComponent<GuidePoint>();
    }

    engine::Engine engine;
    engine::Vector3 view;
    GuidePoint* guidePoint = nullptr;
};

TEST_F(OrientGuidePointTest, AnUpAxisAcrossTheViewIsKept) {
    // Checks the premise of this test: a turn about y leaves the up axis at +y, which is
    // perpendicular to +x.
    ASSERT_NEAR(view.x, 1, 1e-5f);
    // Facing the view with its up axis across it: the turn would lay the up axis along the view.
    const engine::Quaternion before = engine::Quaternion::euler(0, 90, 0);
    guidePoint->transform().setRotation(before);
    IKUtils::orientGuidePointToCamera(guidePoint);
    EXPECT_NEAR(engine::Quaternion::angle(before, guidePoint->transform().rotation()), 0, 0.01f);
}

TEST_F(OrientGuidePointTest, AnUpAxisPointingAtTheCameraIsTurnedAcross) {
    // Points the up axis at -x, straight against the view, so its dot product with the view starts
    // at -1 and has to become 0.
    const engine::Quaternion before = engine::Quaternion::fromToRotation(engine::Vector3::up(), -view);
    guidePoint->transform().setRotation(before);
    IKUtils::orientGuidePointToCamera(guidePoint);
    const engine::Transform& t = guidePoint->transform();
    // The three checks belong together: the angle fixes a quarter turn, the up axis must lie
    // across the view, and the unchanged right axis shows what the turn was about. Its direction
    // is left open, as either sense would pass.
    EXPECT_NEAR(engine::Quaternion::angle(before, t.rotation()), 90, 0.01f);
    EXPECT_NEAR(engine::Vector3::dot(t.up(), view), 0, 1e-4f);
    // Computed from the old rotation, because the transform has already been turned.
    const engine::Vector3 axis = before * engine::Vector3::right();
    EXPECT_NEAR(engine::Vector3::dot(t.right(), axis), 1, 1e-4f) << "turned about its own x axis";
}

}  // namespace
