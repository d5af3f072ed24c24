/*
 * Checks the full body solver on the biped rig: limbs reaching targets, the body being pulled
 * along, weights, rotations, bend goals, and how bone references are found. A test sets effectors
 * and chain settings on the solver, then either calls solve() for one direct pass or runs frames
 * so that the component solves within the engine's own loop. The results are read from the rig's
 * transforms, which keep the solved pose until restorePose() or the next frame's restore. Many
 * expected values follow from the rig's sizes: an arm is about 0.603 long when straight and a leg
 * about 0.902.
 */
#include "engine/ik/full_body_ik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/animation/animator.h"
#include "tests/engine/ik/ik_fixture.h"

namespace engine::testing {
namespace {

using FBE = FullBodyBipedEffector;

// The base constructor has already built the rig when this one runs, so addIK() can refer to its
// bones.
class FullBodyIKTest : public BipedTest {
  protected:
    FullBodyIKTest() {
        ik = addIK();
        for (auto& c : ik->solver.chains)
            c.pull = 0, c.reach = 0;  // limbs alone unless a test asks for more
    }
    // Positions are in world space. Only the position half of the effector is set; its rotation
    // and rotation weight stay as they were.
    void aim(FBE effector, Vector3 position, float weight = 1) {
        IKEffector& e = ik->solver.getEffector(effector);
        e.position = position;
        e.positionWeight = weight;
    }
    FullBodyIK* ik;
};

TEST_F(FullBodyIKTest, EachLimbReachesAReachableTarget) {
    struct Case {
        FBE effector;
        Transform* bone;
        Vector3 target;
    } cases[] = {
        {FBE::LeftHand, leftHand, {-0.5f, 1.2f, 0.3f}},
        {FBE::RightHand, rightHand, {0.3f, 1.8f, 0.2f}},
        {FBE::LeftFoot, leftFoot, {-0.3f, 0.3f, 0.4f}},
        {FBE::RightFoot, rightFoot, {0.2f, 0.5f, -0.3f}},
    };
    // All four effectors are set before the single solve, which shows that the limbs do not
    // disturb each other.
    for (const Case& c : cases)
        aim(c.effector, c.target);
    frames(1);
    for (const Case& c : cases)
        EXPECT_LT(Vector3::distance(c.bone->position(), c.target), 1e-3f) << int(c.effector);
    // Bone lengths do not change.
    EXPECT_NEAR(Vector3::distance(leftForearm->position(), leftHand->position()), 0.30150f, 1e-4f);
}

TEST_F(FullBodyIKTest, UnreachableTargetStretchesTheLimbTowardsItWithoutNaN) {
    const Vector3 before = leftHand->position();
    // At the height of the shoulder and about 5.66 away from it, far past the arm's 0.603.
    const Vector3 target{-5, 1.45f, 3};
    aim(FBE::LeftHand, target);
    ik->solve();
    const Vector3 shoulder = leftUpperArm->position(), hand = leftHand->position();
    ASSERT_TRUE(isFinite(hand));
    EXPECT_LT(Vector3::distance(hand, target), Vector3::distance(before, target));
    EXPECT_LT(Vector3::angle(hand - shoulder, target - shoulder), 0.5f);  // straight at it
    // Both arm bones are sqrt(0.3² + 0.03²) = 0.30150 long, so a straight arm measures twice that.
    EXPECT_NEAR(Vector3::distance(shoulder, hand), 0.30150f * 2, 1e-3f);
    EXPECT_EQ(pelvis->position(), Vector3(0, 1, 0));  // no pull
}

TEST_F(FullBodyIKTest, NonFiniteTargetsAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component is enough to make the whole target unusable; the hand must then stay
    // exactly where the rig put it.
    aim(FBE::LeftHand, {nan, 0, 0});
    aim(FBE::Body, {0, std::numeric_limits<float>::infinity(), 0});
    ik->solver.getEffector(FBE::RightHand).rotation = {nan, 0, 0, 1};
    ik->solver.getEffector(FBE::RightHand).rotationWeight = 1;
    ik->solve();
    EXPECT_EQ(leftHand->position(), Vector3(-0.8f, 1.45f, 0));
    EXPECT_EQ(pelvis->position(), Vector3(0, 1, 0));
    EXPECT_TRUE(isFinite(rightHand->position()));
}

TEST_F(FullBodyIKTest, PullMovesTheBodySoThatAFarTargetIsReached) {
    ik->solver.getChain(FullBodyBipedChain::LeftArm).pull = 1;
    // The target is about 1.30 from the shoulder and the arm covers 0.603, so the body has to
    // supply the remaining 0.7. That is why the pelvis is expected well past -0.5.
    const Vector3 target{-1.5f, 1.45f, 0.1f};
    aim(FBE::LeftHand, target);
    ik->solve();
    EXPECT_LT(Vector3::distance(leftHand->position(), target), 1e-3f);
    EXPECT_LT(pelvis->position().x, -0.5f);
}

TEST_F(FullBodyIKTest, PinnedFeetHoldTheBodyBackAgainstAPullingHand) {
    ik->solver.getChain(FullBodyBipedChain::LeftArm).pull = 1;
    for (auto leg : {FullBodyBipedChain::LeftLeg, FullBodyBipedChain::RightLeg})
        ik->solver.getChain(leg).pull = 1;
    // pinToBone() takes the bone's present position as the target, so it has to run before the
    // solve moves the feet.
    ik->solver.getEffector(FBE::LeftFoot).pinToBone(1, 0);
    ik->solver.getEffector(FBE::RightFoot).pinToBone(1, 0);
    const Vector3 target{-2.5f, 1.45f, 0};
    aim(FBE::LeftHand, target);
    ik->solve();
    const float moved = -pelvis->position().x;
    // Hip and foot are 0.9 apart in height and a leg is about 0.902 long, which leaves only about
    // 0.06 of sideways slack before the feet pull back. The result is a compromise, so the checks
    // give a range and not a point.
    EXPECT_GT(moved, 0.05f);
    EXPECT_LT(moved, 1.0f);  // alone the hand would drag it 1.7
    EXPECT_GT(Vector3::distance(leftHand->position(), target), 0.1f);
    EXPECT_TRUE(isFinite(leftFoot->position()));
}

TEST_F(FullBodyIKTest, BodyEffectorPlacesThePelvisWhilePinnedFeetStay) {
    ik->solver.getEffector(FBE::LeftFoot).pinToBone(1, 0);
    ik->solver.getEffector(FBE::RightFoot).pinToBone(1, 0);
    // With the hips shifted along with the pelvis, both feet are about 0.75 from their hips, so
    // the legs must fold to keep them in place.
    aim(FBE::Body, {0.05f, 0.85f, 0.05f});
    ik->solve();
    EXPECT_EQ(pelvis->position(), Vector3(0.05f, 0.85f, 0.05f));
    EXPECT_LT(Vector3::distance(leftFoot->position(), {-0.1f, 0.1f, 0}), 1e-3f);
    EXPECT_LT(Vector3::distance(rightFoot->position(), {0.1f, 0.1f, 0}), 1e-3f);
    // The rig's knees start at z = 0.03. A knee folding the wrong way would end up behind the
    // body, at negative z.
    EXPECT_GT(leftCalf->position().z, 0.03f);  // the knees bend forward, as before
}

TEST_F(FullBodyIKTest, PositionWeightAndSolverWeightBlendFromTheCurrentPose) {
    const Vector3 start = leftHand->position(), target{-0.6f, 1.2f, 0.2f};
    aim(FBE::LeftHand, target, 1);
    // The effector's full weight is scaled by the solver's 0.5, so the hand goes halfway, to
    // (-0.7, 1.325, 0.1).
    ik->solver.setIKPositionWeight(0.5f);
    ik->solve();
    EXPECT_LT(Vector3::distance(leftHand->position(), Vector3::lerp(start, target, 0.5f)), 1e-3f);

    // The first solve has moved the hand, and weight 0 leaves the pose as it finds it, so the
    // start pose must be put back first.
    ik->restorePose();
    ik->solver.setIKPositionWeight(0);
    ik->solve();
    EXPECT_EQ(leftHand->position(), start);
    // Values above 1 are clamped on setting.
    ik->solver.setIKPositionWeight(7);
    EXPECT_FLOAT_EQ(ik->solver.getIKPositionWeight(), 1);
}

TEST_F(FullBodyIKTest, SolvesEveryFrameAfterTheAnimationAndIsStable) {
    // The animation slides the pelvis; the hand target stays put.
    AnimationClip clip("Sway");
    // The pelvis slides 0.2 in a second, which takes the shoulder from about 0.39 to 0.52 away
    // from the target, still within the arm's reach.
    clip.setCurve("Pelvis", "localPosition.x", AnimationCurve::linear(0, 0, 1, 0.2f));
    clip.setCurve("Pelvis", "localPosition.y", AnimationCurve::constant(0, 1, 1));
    clip.setLooping(true);
    AnimatorController controller;
    controller.addState(&clip);
    character->addComponent<Animator>()->setRuntimeAnimatorController(&controller);
    const Vector3 target{-0.4f, 1.3f, 0.3f};
    aim(FBE::LeftHand, target);
    std::vector<Vector3> elbows;
    // Looks at the pose from inside the frame. It relies on its lateUpdate running after the
    // solve, since it expects the hand to be on target already.
    struct Probe : Behaviour {
        std::function<void()> f;
        void lateUpdate() override { f(); }
    };
    auto* probe = character->addComponent<Probe>();
    probe->f = [&] {
        EXPECT_LT(Vector3::distance(leftHand->position(), target), 1e-3f);
        elbows.push_back(leftForearm->position());
    };
    frames(8);  // two loops of the sway
    // Stops the test here if the probe missed a frame, because elements up to 5 are read next.
    ASSERT_EQ(elbows.size(), 8u);
    // Frames last 0.25 s and the clip 1 s, so entries four apart fall on the same point of the
    // loop.
    EXPECT_LT(Vector3::distance(elbows[1], elbows[5]), 1e-5f);  // the same animated pose solves the same way
}

TEST_F(FullBodyIKTest, RepeatedSolvesOfAFixedPoseAgreeWithOrWithoutFixingTransforms) {
    const Vector3 target{-0.45f, 1.25f, 0.35f};
    aim(FBE::LeftHand, target);
    aim(FBE::RightFoot, {0.2f, 0.3f, 0.3f});
    for (bool fix : {true, false}) {
        ik->restorePose();
        ik->fixTransforms = fix;
        frames(1);
        // With the hand and foot held on their targets, the elbow and knee could still swing round
        // the limb's axis, so drift would show in them first.
        const Vector3 elbow = leftForearm->position(), knee = rightCalf->position();
        frames(5);
        EXPECT_LT(Vector3::distance(leftForearm->position(), elbow), 1e-4f) << fix;
        EXPECT_LT(Vector3::distance(rightCalf->position(), knee), 1e-4f) << fix;
        EXPECT_LT(Vector3::distance(leftHand->position(), target), 1e-3f) << fix;
    }
}

TEST_F(FullBodyIKTest, HandRotationFollowsTheEffectorOrKeepsItsOwn) {
    const Quaternion animated = leftHand->rotation();
    aim(FBE::LeftHand, {-0.5f, 1.2f, 0.3f});
    IKMappingLimb* mapping = ik->solver.getLimbMapping(FBE::LeftHand);
    ASSERT_NE(mapping, nullptr);
    mapping->maintainRotationWeight = 1;
    ik->solve();
    EXPECT_EQ(leftHand->rotation(), animated);

    ik->restorePose();
    // Turned off so that the hand's rotation can come only from the effector.
    mapping->maintainRotationWeight = 0;
    IKEffector& e = ik->solver.getEffector(FBE::LeftHand);
    e.rotation = Quaternion::euler(30, 60, 0);
    e.rotationWeight = 1;
    ik->solve();
    EXPECT_EQ(leftHand->rotation(), Quaternion::euler(30, 60, 0));
}

TEST_F(FullBodyIKTest, BendGoalTurnsTheElbowTowardsIt) {
    GameObject* goal = GameObject::create("Goal");
    goal->transform().setPosition({-0.4f, 3, 0});
    ik->solver.getChain(FullBodyBipedChain::LeftArm).bendGoal = &goal->transform();
    // The target is 0.4 from the shoulder at the same height, so the elbow sits sqrt(0.0909 -
    // 0.04), about 0.226, off the midpoint. The goal is straight above that midpoint, so the elbow
    // should rise to about y = 1.68; without an upward bend it would stay near 1.45.
    const Vector3 target{-0.6f, 1.45f, 0};
    aim(FBE::LeftHand, target);
    ik->solve();
    EXPECT_GT(leftForearm->position().y, 1.55f);
    EXPECT_LT(Vector3::distance(leftHand->position(), target), 1e-3f);
}

TEST_F(FullBodyIKTest, TargetTransformsAndPinToBone) {
    GameObject* t = GameObject::create("Target");
    t->transform().setPosition({0.4f, 1.2f, 0.3f});
    IKEffector& e = ik->solver.getEffector(FBE::RightHand);
    e.target = &t->transform();
    e.positionWeight = 1;
    ik->solve();
    EXPECT_LT(Vector3::distance(rightHand->position(), {0.4f, 1.2f, 0.3f}), 1e-3f);
    // The solve copies the transform's position into the effector, so position shows the target
    // actually used.
    EXPECT_EQ(e.position, Vector3(0.4f, 1.2f, 0.3f));

    IKEffector& foot = ik->solver.getEffector(FBE::LeftFoot);
    EXPECT_EQ(foot.bone.get(), leftFoot);
    foot.pinToBone(0.7f, 0.2f);
    EXPECT_EQ(foot.position, leftFoot->position());
    EXPECT_FLOAT_EQ(foot.positionWeight, 0.7f);
    EXPECT_FLOAT_EQ(foot.rotationWeight, 0.2f);
}

TEST_F(FullBodyIKTest, LookupsOfChainsAndMappings) {
    // Comparing addresses shows that both lookups give the same object, so a setting made through
    // one is seen through the other.
    EXPECT_EQ(&ik->solver.getChain(FBE::RightFoot), &ik->solver.getChain(FullBodyBipedChain::RightLeg));
    EXPECT_EQ(&ik->solver.getChain(FBE::LeftHand), &ik->solver.getChain(FullBodyBipedChain::LeftArm));
    // Only some effectors have a limb mapping, so callers that look one up by effector must expect
    // null.
    EXPECT_EQ(ik->solver.getLimbMapping(FBE::Body), nullptr);
    EXPECT_EQ(ik->solver.getLimbMapping(FBE::RightThigh), nullptr);
    EXPECT_EQ(ik->solver.getLimbMapping(FBE::RightFoot),
              &ik->solver.getLimbMapping(FullBodyBipedChain::RightLeg));
    EXPECT_EQ(ik->solver.getEffector(FBE::Body).bone.get(), pelvis);
    EXPECT_EQ(ik->solver.getEffector(FBE::LeftShoulder).bone.get(), leftUpperArm);
}

TEST_F(FullBodyIKTest, IncompleteReferencesAreReportedOnceAndSolveNothing) {
    BipedReferences r = references();
    r.leftCalf = nullptr;
    // Replaces the full set that addIK() gave. One absent calf stops the whole solve, even for the
    // left arm, whose bones are all set.
    ik->setReferences(r);
    aim(FBE::LeftHand, {-0.5f, 1.2f, 0.3f});
    frames(3);
    EXPECT_EQ(log.count("FullBodyIK: the bone references are not all set"), 1u);
    EXPECT_EQ(leftHand->position(), Vector3(-0.8f, 1.45f, 0));
}

TEST_F(FullBodyIKTest, ReferencesComeFromAHumanoidAnimator) {
    Animator* a = character->addComponent<Animator>();
    Avatar avatar;
    avatar.isHuman = true;
    avatar.setBone(HumanBodyBones::Hips, "Pelvis");
    avatar.setBone(HumanBodyBones::Spine, "Spine");
    avatar.setBone(HumanBodyBones::Chest, "Chest");
    avatar.setBone(HumanBodyBones::Head, "Head");
    // The avatar maps human bones to object names, which need not match: LeftLowerArm is found as
    // "LeftForearm".
    avatar.setBone(HumanBodyBones::LeftUpperArm, "LeftUpperArm");
    avatar.setBone(HumanBodyBones::LeftLowerArm, "LeftForearm");
    avatar.setBone(HumanBodyBones::LeftHand, "LeftHand");
    a->setAvatar(&avatar);
    const BipedReferences r = BipedReferences::fromAnimator(*a);
    EXPECT_EQ(r.root.get(), &character->transform());
    EXPECT_EQ(r.pelvis.get(), pelvis);
    EXPECT_EQ(r.leftForearm.get(), leftForearm);
    // The spine list runs upward from the pelvis and leaves out both pelvis and head.
    ASSERT_EQ(r.spine.size(), 2u);
    EXPECT_EQ(r.spine[1].get(), chest);
    // A bone that the avatar does not map comes back as null, and that alone makes the set
    // incomplete.
    EXPECT_EQ(r.rightHand.get(), nullptr);
    EXPECT_FALSE(r.isFilled());
}

}  // namespace
}  // namespace engine::testing
