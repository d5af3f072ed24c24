/*
 * Tests the ragdoll built by the fixture: its structure, its modes and states, and the weights
 * that tie it to the animated character. Pin weight holds bodies at their targets' positions,
 * muscle weight turns them to the targets' rotations, and mapping weight carries the physical pose
 * back to the animated bones. Most cases change a weight, mode or state, step some frames and
 * compare body() with refs. A frame is 0.02 s, and there is no ground here, so an unpinned ragdoll
 * falls freely.
 */
#include "engine/ragdoll/ragdoll.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "tests/engine/ragdoll/ragdoll_fixture.h"

namespace engine::testing {
namespace {

using Group = Muscle::Group;

TEST_F(RagdollTest, BuildsOneMusclePerBoneJoinedToItsParent) {
    ASSERT_EQ(puppet->muscles.size(), 16u);
    EXPECT_EQ(puppet->targetRoot.get(), &character->transform());
    // A parent of -1 marks the hips, the root of the muscle tree, which has no joint. The other
    // cases must be joined to the body of the muscle with the given index.
    struct Case {
        int muscle;
        Group group;
        int parent;
    } cases[] = {{0, Group::Hips, -1}, {1, Group::Spine, 0}, {3, Group::Head, 2},   {4, Group::Leg, 0},
                 {6, Group::Foot, 5},  {10, Group::Arm, 2},  {12, Group::Hand, 11}, {15, Group::Hand, 14}};
    for (const Case& c : cases) {
        const Muscle& m = puppet->muscles[size_t(c.muscle)];
        EXPECT_EQ(m.props.group, c.group) << c.muscle;
        ASSERT_NE(m.rigidbody.get(), nullptr);
        EXPECT_EQ(m.transform()->position(), m.target->position()) << c.muscle;
        if (c.parent < 0) {
            EXPECT_EQ(m.joint.get(), nullptr);
        } else {
            ASSERT_NE(m.joint.get(), nullptr) << c.muscle;
            EXPECT_EQ(m.joint->connectedBody().get(), puppet->muscles[size_t(c.parent)].rigidbody.get());
        }
    }
    float mass = 0;
    for (const Muscle& m : puppet->muscles)
        mass += m.rigidbody->mass();
    EXPECT_NEAR(mass, 75, 1e-3f);
    EXPECT_NE(root->transform().find("Behaviours"), nullptr);
}

TEST_F(RagdollTest, MuscleIndexByHumanoidBone) {
    EXPECT_EQ(puppet->getMuscleIndex(HumanBodyBones::Hips), 0);
    EXPECT_EQ(puppet->getMuscleIndex(HumanBodyBones::Head), 3);
    EXPECT_EQ(puppet->getMuscleIndex(HumanBodyBones::RightHand), 15);
    // The rig has no neck bone, and LastBone is no bone at all; both give -1 rather than a
    // failure.
    EXPECT_EQ(puppet->getMuscleIndex(HumanBodyBones::Neck), -1);
    EXPECT_EQ(puppet->getMuscleIndex(HumanBodyBones::LastBone), -1);

    // With a humanoid animator the avatar decides.
    Animator* a = character->addComponent<Animator>();
    Avatar avatar;
    avatar.isHuman = true;
    avatar.setBone(HumanBodyBones::Neck, "Chest");
    a->setAvatar(&avatar);
    puppet->targetAnimator = a;
    // Neck is looked up as "Chest", which is muscle 2. Hips is not set in the avatar, so it gives
    // -1 although muscle 0 exists: there is no fallback to the muscle groups.
    EXPECT_EQ(puppet->getMuscleIndex(HumanBodyBones::Neck), 2);
    EXPECT_EQ(puppet->getMuscleIndex(HumanBodyBones::Hips), -1);
}

TEST_F(RagdollTest, KinematicModeFollowsTheAnimatedPose) {
    puppet->setMode(Ragdoll::Mode::Kinematic);
    frames(1);
    for (const Muscle& m : puppet->muscles)
        EXPECT_TRUE(m.rigidbody->isKinematic());
    // Otherwise the bones would be put back to their stored pose during the frame and the edits
    // below would be lost.
    puppet->fixTargetTransforms = false;
    refs.hips->setPosition({0.3f, 1.1f, 0});
    refs.leftLowerArm->setLocalRotation(Quaternion::euler(0, 40, 0));
    frames(1);
    EXPECT_EQ(body(0)->position(), Vector3(0.3f, 1.1f, 0));
    // Muscle 11 is the left lower arm. Its position is checked too, because it moved with the hips
    // further up the hierarchy.
    EXPECT_EQ(body(11)->rotation(), refs.leftLowerArm->rotation());
    EXPECT_EQ(body(11)->position(), refs.leftLowerArm->position());
}

TEST_F(RagdollTest, PinnedActiveRagdollHoldsItsPoseUnderGravityAndUnpinnedFalls) {
    frames(50);  // 1 s
    EXPECT_LT(Vector3::distance(body(0)->position(), {0, 1, 0}), 0.05f);
    EXPECT_LT(Vector3::distance(body(12)->position(), refs.leftHand->position()), 0.05f);
    puppet->pinWeight = 0;
    puppet->muscleWeight = 0;
    puppet->mappingWeight = 0;
    // Half a second of free fall is about 1.2 units, well past the 0.5 that the hips must drop.
    frames(25);
    EXPECT_LT(body(0)->position().y, 0.5f);
    EXPECT_EQ(refs.hips->position(), Vector3(0, 1, 0));  // mapping 0: the animation is untouched
    for (const Muscle& m : puppet->muscles)
        ASSERT_TRUE(isFinite(m.transform()->position()));
}

TEST_F(RagdollTest, PerMusclePinWeightsLetOneLimbGo) {
    for (int i : {10, 11, 12})  // left arm
        puppet->muscles[size_t(i)].props.pinWeight = 0;
    // The muscle weight has to go as well, or the arm would still be turned towards its pose
    // instead of hanging. The effective pin weight is 0 although the ragdoll's own weight is still
    // 1.
    for (int i : {10, 11, 12}) {
        puppet->muscles[size_t(i)].props.muscleWeight = 0;
        EXPECT_EQ(puppet->effectivePinWeight(i), 0);
    }
    frames(50);
    EXPECT_LT(Vector3::distance(body(0)->position(), {0, 1, 0}), 0.05f);
    // The hand's target is at y 1.5, level with the shoulder, so a limp arm must bring it well
    // below that.
    EXPECT_LT(body(12)->position().y, 1.2f);  // the left hand hangs down
    EXPECT_LT(Vector3::distance(body(15)->position(), refs.rightHand->position()), 0.05f);
}

TEST_F(RagdollTest, MuscleWeightTurnsBodiesTowardsTheirTargets) {
    puppet->pinWeight = 0;
    // Nothing pins the bodies now, so gravity would pull them away while only the rotation is of
    // interest.
    for (Muscle& m : puppet->muscles)
        m.rigidbody->setUseGravity(false);
    frames(1);
    // Multiplying on the left turns the thigh about the world x axis. It then has 2 s to come back
    // to within 5 degrees.
    body(4)->setRotation(Quaternion::euler(60, 0, 0) * body(4)->rotation());  // kick the left thigh
    frames(100);
    EXPECT_LT(Quaternion::angle(body(4)->rotation(), refs.leftUpperLeg->rotation()), 5);
}

TEST_F(RagdollTest, MappingWeightBlendsTheAnimatedBonesTowardsThePhysicalOnes) {
    puppet->pinWeight = 0;
    puppet->muscleWeight = 0;
    frames(25);
    const float bodyY = body(0)->position().y;
    EXPECT_LT(bodyY, 0.8f);
    EXPECT_NEAR(refs.hips->position().y, bodyY, 1e-3f);  // full mapping: the character lies with the ragdoll
    puppet->mappingWeight = 0.5f;
    frames(1);
    // The 1 is the animated height. With the body at y -0.4 the hips would stand at 0.3; blending
    // from the previous frame's result instead would creep closer to the body each frame.
    EXPECT_NEAR(refs.hips->position().y, (1 + body(0)->position().y) / 2, 1e-3f);  // restored, then half-way
    EXPECT_FLOAT_EQ(puppet->effectiveMappingWeight(0), 0.5f);
    puppet->muscles[0].props.mappingWeight = 0;
    // The muscle's own weight scales the ragdoll's: 0.5 times 0 is 0.
    EXPECT_FLOAT_EQ(puppet->effectiveMappingWeight(0), 0);
}

TEST_F(RagdollTest, DisabledModeTakesTheRagdollOutAndBringsItBackOnThePose) {
    puppet->setMode(Ragdoll::Mode::Disabled);
    frames(1);
    EXPECT_FALSE(body(0)->gameObject().activeSelf());
    puppet->fixTargetTransforms = false;
    refs.hips->setPosition({1, 1, 0});
    frames(5);
    EXPECT_EQ(refs.hips->position(), Vector3(1, 1, 0));  // no mapping while disabled
    puppet->setMode(Ragdoll::Mode::Active);
    // No frame runs after setMode, so switching back must itself activate the bodies, move them to
    // the current pose and clear their velocity.
    EXPECT_TRUE(body(0)->gameObject().activeSelf());
    EXPECT_EQ(body(0)->position(), Vector3(1, 1, 0));
    EXPECT_EQ(body(0)->gameObject().getComponent<Rigidbody>()->velocity(), Vector3(0, 0, 0));
}

TEST_F(RagdollTest, DeadWeakensAndFrozenHolds) {
    frames(1);
    puppet->setState(Ragdoll::State::Dead);
    EXPECT_EQ(puppet->effectivePinWeight(0), 0);
    frames(25);  // half the kill duration
    // The weight fades from 1 to 0.01 over 1 s, so half-way it is 1 - 0.495 = 0.505. One frame
    // changes it by about 0.02, so the tolerance allows for a step more or less.
    EXPECT_NEAR(puppet->effectiveMuscleWeight(0), 1 - 0.5f * 0.99f, 0.03f);
    frames(50);
    // At 1.5 s the fade is over and the weight rests at its end value instead of running on below
    // it.
    EXPECT_NEAR(puppet->effectiveMuscleWeight(0), 0.01f, 1e-4f);
    EXPECT_LT(body(0)->position().y, 0.9f);

    puppet->setState(Ragdoll::State::Frozen);
    // Taken after the change of state, so the check covers the frozen frames only.
    const Vector3 held = body(0)->position();
    frames(20);
    EXPECT_TRUE(body(0)->gameObject().getComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(body(0)->position(), held);

    puppet->setState(Ragdoll::State::Alive);
    // Coming back to life takes effect within setState; no frame is needed to restore the weights.
    EXPECT_FALSE(body(0)->gameObject().getComponent<Rigidbody>()->isKinematic());
    EXPECT_FLOAT_EQ(puppet->effectiveMuscleWeight(0), 1);
    EXPECT_FLOAT_EQ(puppet->effectivePinWeight(0), 1);
}

// Counts its calls and changes the ragdoll from inside the hook, so the test can see that settings
// made there last.
class RecordingConfig : public RagdollInitializer {
  public:
    int calls = 0;
    Ragdoll* seen = nullptr;
    void initialize(Ragdoll& p) override {
        ++calls;
        seen = &p;
        p.mappingWeight = 0;
        p.setMode(Ragdoll::Mode::Kinematic);
    }
};

TEST_F(RagdollTest, InitiationCallsTheConfigurationHookOnce) {
    auto* config = root->addComponent<RecordingConfig>();
    // Must be set before the first frame, since stepping initiates the ragdoll.
    puppet->initConfig = config;
    EXPECT_FALSE(puppet->isInitiated());
    frames(2);
    EXPECT_TRUE(puppet->isInitiated());
    // A repeated call does nothing, which keeps the count at 1.
    puppet->initiate();
    EXPECT_EQ(config->calls, 1);
    EXPECT_EQ(config->seen, puppet);
    EXPECT_EQ(puppet->mode(), Ragdoll::Mode::Kinematic);
    EXPECT_TRUE(puppet->muscles[0].rigidbody->isKinematic());
}

}  // namespace
}  // namespace engine::testing
