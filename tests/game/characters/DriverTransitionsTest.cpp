/*
 * Checks the components that hand a character over between animation, IK and ragdoll, mostly by
 * counting frames of 1/60 s. Each test puts the character into a known state, fills in a
 * transition's fields and activates its object, which starts the hand-over. Some transitions
 * finish inside that activating call, others wait a frame or fade over time, and the frame counts
 * are chosen to fall just before or just after those moments. All tests work on the rig, IK and
 * puppet behaviour prepared by the fixtures.
 */
#include "game/characters/DriverTransitions.h"

#include <gtest/gtest.h>

#include "engine/ik/full_body_ik.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace {

using Mode = engine::Ragdoll::Mode;
using PuppetState = engine::PuppetBehaviour::State;
using engine::Vector3;

class DriverTransitionsTest : public chartest::RigTest {
  protected:
    DriverTransitionsTest() {
        ik = animator->getComponent<engine::FullBodyIK>();
        engine::GameObject* holder =
            engine::GameObject::create("Holder", root->transform().find("Behaviours"));
        behaviour = holder->addComponent<engine::PuppetBehaviour>();
        behaviour->deactivated = true;  // its state changes only when a transition says
        behaviour->canGetUp = false;
    }
    // A transition on an inactive object, so its fields are set before it is enabled.
    template <class T>
    T* transition(const char* name = "Transition") {
        return engine::GameObject::createInactive(name)->addComponent<T>();
    }
    float weight() const { return ik->solver.getIKPositionWeight(); }

    engine::FullBodyIK* ik = nullptr;
    engine::PuppetBehaviour* behaviour = nullptr;
};

TEST_F(DriverTransitionsTest, PuppetToIKStartsAtWeightZeroKinematicAndFadesInAFrameLater) {
    frames(1);
    ik->setEnabled(false);
    // Neither 0 nor 1, so the check for 0 below proves that the transition resets the weight
    // instead of fading on from the old one.
    ik->solver.setIKPositionWeight(0.7f);
    auto* toIK = transition<SwitchPuppetToIK>();
    toIK->ragdoll = puppet;
    toIK->puppetBehaviour = behaviour;
    toIK->ik = ik;
    toIK->gameObject().setActive(true);
    frames(1);  // its start
    EXPECT_TRUE(ik->enabled());
    EXPECT_FLOAT_EQ(weight(), 0);
    EXPECT_EQ(puppet->mode(), Mode::Kinematic);
    EXPECT_FALSE(behaviour->enabled());
    frames(1);
    EXPECT_GT(weight(), 0) << "the fade begins one frame later";
    // Now 28 frames after the start, about 0.47 s, so the fade of 0.5 s is not yet complete. Four
    // more make 32 frames, about 0.53 s.
    frames(27);
    EXPECT_LT(weight(), 1) << "0.5 s of fade";
    frames(4);
    EXPECT_FLOAT_EQ(weight(), 1);
    frames(30);
    EXPECT_EQ(puppet->mode(), Mode::Kinematic) << "left kinematic";
}

TEST_F(DriverTransitionsTest, IKToPuppetDisablesTheIKTwoFramesAfterTheRagdollWentActiveAndUnpinned) {
    frames(1);
    // Begins from the state the opposite transition leaves behind: a kinematic ragdoll with its
    // behaviour disabled.
    puppet->setMode(Mode::Kinematic);
    behaviour->setEnabled(false);
    auto* toPuppet = transition<SwitchIKToPuppet>();
    toPuppet->ragdoll = puppet;
    toPuppet->puppetBehaviour = behaviour;
    toPuppet->ik = ik;
    toPuppet->gameObject().setActive(true);
    // The hand-over takes three frames: the ragdoll becomes active while still pinned, then it is
    // unpinned, and only then does the IK switch off. The IK thus stays enabled until the ragdoll
    // has been released.
    frames(1);
    EXPECT_EQ(puppet->mode(), Mode::Active);
    EXPECT_TRUE(behaviour->enabled());
    EXPECT_EQ(behaviour->state(), PuppetState::Puppet);
    EXPECT_TRUE(ik->enabled());
    frames(1);
    EXPECT_EQ(behaviour->state(), PuppetState::Unpinned);
    EXPECT_TRUE(ik->enabled());
    frames(1);
    EXPECT_FALSE(ik->enabled());
}

TEST_F(DriverTransitionsTest, HangingFromAJointSetsEverythingInTheEnablingCall) {
    engine::GameObject* joint = engine::GameObject::createInactive("Joint");
    // All three weights start away from their expected values, so each of them must really be
    // written.
    puppet->pinWeight = 1;
    puppet->muscleWeight = 0.3f;
    puppet->mappingWeight = 0.2f;
    auto* hang = transition<TransitionFromIKToHangingRagdoll>();
    hang->ik = ik;
    hang->configuredJoint = &joint->transform();
    hang->ragdoll = puppet;
    // No frame runs between this call and the checks, so the work must happen as the object is
    // enabled.
    hang->gameObject().setActive(true);
    EXPECT_FALSE(ik->enabled());
    EXPECT_TRUE(joint->activeSelf());
    EXPECT_FLOAT_EQ(puppet->muscleWeight, 1);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 1);
    EXPECT_FLOAT_EQ(puppet->pinWeight, 0);
}

TEST_F(DriverTransitionsTest, BackToAnimationMovesImmediatelyButStillFadesOverTheDuration) {
    engine::GameObject* destination = engine::GameObject::create("Destination");
    destination->transform().setPosition(Vector3(3, 0, 0));
    ik->solver.setIKPositionWeight(1);
    auto* back = transition<TransitionFromIKToAnimation>();
    back->ik = ik;
    back->animatorDestinationTransform = &destination->transform();
    back->moveImmediately = true;
    back->duration = 1;
    back->gameObject().setActive(true);
    // One frame moves the animator the whole way, while the weight has lost only about 1/60 of its
    // fade.
    frames(1);
    EXPECT_NEAR((animator->transform().position() - Vector3(3, 0, 0)).magnitude(), 0, 1e-5f);
    EXPECT_GT(weight(), 0.9f);
    frames(30);
    EXPECT_GT(weight(), 0);
    EXPECT_LT(weight(), 0.9f);
    // 62 frames in all, about 1.03 s, just past the duration of 1 s.
    frames(31);
    EXPECT_FLOAT_EQ(weight(), 0);
}

TEST_F(DriverTransitionsTest, OneAddedAtRunTimeTransitionsAFrameLaterWithTheIKObjectsAnimator) {
    ik->solver.setIKPositionWeight(1);
    engine::GameObject* decoy = engine::GameObject::create("Decoy");
    auto* decoyAnimator = decoy->addComponent<engine::Animator>();
    // This object is active from the start, so the component is enabled inside addComponent,
    // before it has an IK. The transition must therefore read its fields a frame later.
    auto* back = engine::GameObject::create("Later")->addComponent<TransitionFromIKToAnimation>();
    back->ik = ik;  // fields arrive after the enabling call
    back->animator = decoyAnimator;
    back->targetIKMappingWeight = 0.5f;
    EXPECT_EQ(back->animator.get(), decoyAnimator);
    frames(1);
    // The decoy is replaced by the animator on the IK's own object, even though the field had been
    // set.
    EXPECT_EQ(back->animator.get(), animator);
    EXPECT_LT(weight(), 1);
    // The fade stops at targetIKMappingWeight, 0.5, and does not run on to 0.
    frames(40);
    EXPECT_FLOAT_EQ(weight(), 0.5f);
}

TEST_F(DriverTransitionsTest, RestoringTheAnimatorFadesOutTheIKAndTheRagdollBesideIt) {
    // The first pass places the object under the character root, where a ragdoll can be found; the
    // second leaves it without a parent. Only the first may touch the mapping weight, and each
    // pass sets its starting values again.
    for (bool besideRagdoll : {true, false}) {
        SCOPED_TRACE(besideRagdoll ? "under the character root" : "on its own");
        ik->solver.setIKPositionWeight(1);
        puppet->mappingWeight = 1;
        animator->speed = 0;
        engine::GameObject* object =
            engine::GameObject::createInactive("Restore", besideRagdoll ? &root->transform() : nullptr);
        auto* restore = object->addComponent<RestoreAnimatorSpeedAndFadeOutIK>();
        restore->animator = animator;
        object->setActive(true);
        EXPECT_FLOAT_EQ(animator->speed, 1);
        EXPECT_NE(object->getComponent<TransitionFromIKToAnimation>(), nullptr);
        EXPECT_EQ(object->getComponent<FadeInPuppetMappingWeight>() != nullptr, besideRagdoll);
        // 28 frames are about 0.47 s, still inside the delay. After 31 frames, about 0.52 s, the
        // IK fade is over, and after 92, about 1.53 s, the ragdoll's fade is too.
        frames(28);
        EXPECT_FLOAT_EQ(puppet->mappingWeight, 1) << "the ragdoll waits out its delay of 0.5 s";
        frames(3);
        EXPECT_FLOAT_EQ(weight(), 0) << "0.5 s, a frame later";
        frames(61);
        EXPECT_FLOAT_EQ(puppet->mappingWeight, besideRagdoll ? 0 : 1);
        engine::destroy(object);
        // Lets the destroyed object go before the next pass sets the weights again.
        frames(1);
    }
}

TEST_F(DriverTransitionsTest, AFadeInDisabledDuringItsDelayFadesOutAtOnceAndStillFadesInLater) {
    puppet->mappingWeight = 0.2f;
    auto* fade = transition<FadeInPuppetMappingWeight>();
    fade->ragdoll = puppet;
    fade->fadeOutOnDisable = true;
    fade->gameObject().setActive(true);
    frames(6);
    fade->setEnabled(false);
    // 24 frames after activation, 0.4 s, the weight has fallen from 0.2 to below 0.1 although the
    // component is disabled. Disabling does not cancel the waiting fade-in, which then brings the
    // weight up to 1.
    frames(18);  // still in the delay
    EXPECT_LT(puppet->mappingWeight, 0.1f);
    frames(90);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 1);
}

TEST_F(DriverTransitionsTest, TransitionsWithoutTheirPartsLogOnceAndLeaveTheCharacterAlone) {
    auto* hang = transition<TransitionFromIKToHangingRagdoll>("Hang");
    hang->ragdoll = puppet;
    hang->gameObject().setActive(true);
    // Enabling it a second time must not log the missing part again.
    hang->setEnabled(false);
    hang->setEnabled(true);
    // The ragdoll and the IK are given and only the behaviour is missing. The IK must stay
    // enabled, so the hand-over may not be carried out in part.
    auto* toPuppet = transition<SwitchIKToPuppet>("ToPuppet");
    toPuppet->ragdoll = puppet;
    toPuppet->ik = ik;
    toPuppet->gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(log.count("TransitionFromIKToHangingRagdoll on Hang has no IK component"), 1u);
    EXPECT_EQ(log.count("SwitchIKToPuppet on ToPuppet has no puppet behaviour"), 1u);
    EXPECT_TRUE(ik->enabled());
    EXPECT_FLOAT_EQ(puppet->pinWeight, 1);
}

TEST_F(DriverTransitionsTest, FromAnimationToIKTheObjectMovesInHalfTheTimeTheWeightFades) {
    engine::GameObject* destination = engine::GameObject::create("Destination");
    destination->transform().setPosition(Vector3(0, 0, 2));
    ik->solver.setIKPositionWeight(0);
    auto* toIK = transition<TransitionFromAnimationToIK>();
    toIK->ik = ik;
    toIK->optionalDestinationTransform = &destination->transform();
    toIK->duration = 1;
    toIK->gameObject().setActive(true);
    // 31 frames are about 0.52 s, past half of the duration: the object has arrived while the
    // weight is still rising. After 61 frames, about 1.02 s, the weight is full as well.
    frames(31);
    EXPECT_NEAR((ik->transform().position() - Vector3(0, 0, 2)).magnitude(), 0, 1e-4f);
    EXPECT_LT(weight(), 1);
    frames(30);
    EXPECT_FLOAT_EQ(weight(), 1);
}

// A character root with the ragdoll and, a level lower, the model whose animator walked by root motion.
TEST_F(DriverTransitionsTest, TheRootTakesTheWalkedPoseAndTheModelKeepsItsPlace) {
    engine::GameObject* characterRoot = engine::GameObject::create("Character");
    engine::GameObject* body = engine::GameObject::createInactive("Body", &characterRoot->transform());
    auto* ragdoll = body->addComponent<engine::Ragdoll>();
    engine::GameObject* model = engine::GameObject::create("Model", &characterRoot->transform());
    model->transform().setLocalPosition(Vector3(0, 0.5f, 0));
    engine::GameObject* rig = engine::GameObject::create("Rig", &model->transform());
    auto* walker = rig->addComponent<engine::Animator>();
    walker->applyRootMotion = true;
    rig->transform().setLocalPosition(Vector3(3, 0, 1));  // where root motion took it
    auto* fix = transition<FixRootMotionStaticAnimationTransitionPuppetToIK>();
    fix->puppet = ragdoll;
    fix->gameObject().setActive(true);
    // The rig stood at the model's offset plus its walked distance: (0, 0.5, 0) + (3, 0, 1) = (3,
    // 0.5, 1). The root takes over that world position within the enabling call.
    EXPECT_NEAR((characterRoot->transform().position() - Vector3(3, 0.5f, 1)).magnitude(), 0, 1e-5f);
    EXPECT_NEAR((model->transform().localPosition() - Vector3(0, 0.5f, 0)).magnitude(), 0, 1e-5f);
    // Root motion is switched off as part of the same step, so the animator no longer moves the
    // rig away from the root.
    EXPECT_FALSE(walker->applyRootMotion);
}

}  // namespace
