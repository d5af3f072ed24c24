/*
 * Tests the state-machine animator through the pose it leaves on the fixture's rig and the state
 * info it reports. Time reaches it either from engine frames of 0.25 s or from direct update()
 * calls, often with the animator disabled or its speed at 0 so that only the tested step changes
 * anything. Each pass advances state times, checks transitions, blends states and layers, and then
 * poses the bones or hands out root motion. Controllers and clips belong to the fixture, and tests
 * edit them through plain pointers.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/animation/animation_fixture.h"

namespace engine::testing {
namespace {

class AnimatorTest : public AnimationTest {
  protected:
    // Walk covers x 0 to 4 in 1 s and Jump covers 10 to 20 in 2 s. The ranges do not overlap, so
    // the hips' x alone tells which state is posing and how far along it is.
    AnimatorTest() {
        walk = lineClip("Walk", 1, true, "Hips", "localPosition.x", 0, 4);
        jump = lineClip("Jump", 2, false, "Hips", "localPosition.x", 10, 20);
    }
    AnimationClip* walk;
    AnimationClip* jump;
};

// ---- time

TEST_F(AnimatorTest, NormalizedTimeGrowsByOnePerLoop) {
    // The first state added is the one the layer starts in, so Walk plays without a play() call.
    Animator* a = animatorWith(controllerOf({walk, jump}));
    frames(6);  // 1.5 s of a 1 s looping clip
    AnimatorStateInfo info = a->getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.isName("Walk"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
    EXPECT_FLOAT_EQ(hipsX(), 2);  // the pose wraps to half-way
    frames(4);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 2.5f);
}

TEST_F(AnimatorTest, NonLoopingStateKeepsCountingAndHoldsItsLastPose) {
    Animator* a = animatorWith(controllerOf({jump}));
    frames(12);  // 3 s of a 2 s clip
    // Time is divided by the clip length, 3 s / 2 s = 1.5, and is not clamped at 1; only the pose
    // stops at the last key.
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).length, 2);
    EXPECT_FLOAT_EQ(hipsX(), 20);
}

TEST_F(AnimatorTest, SpeedsMultiply) {
    AnimatorController* c = controllerOf({walk});
    c->layers[0].states[0].speed = 0.5f;
    // The state's own speed is further multiplied by the current value of this float parameter.
    c->layers[0].states[0].speedParameter = "pace";
    c->addParameter("pace", AnimatorControllerParameterType::Float);
    Animator* a = animatorWith(c);
    a->speed = 2;
    a->setFloat("pace", 3);
    frames(1);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);  // 0.25 × 2 × 0.5 × 3
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).speedMultiplier, 3);
}

TEST_F(AnimatorTest, PoseIsAppliedAfterUpdateAndBeforeLateUpdate) {
    animatorWith(controllerOf({walk}));
    Probe* probe = character->addComponent<Probe>();
    float inUpdate = -1, inLateUpdate = -1;
    probe->onUpdate = [&] { inUpdate = hipsX(); };
    probe->onLateUpdate = [&] { inLateUpdate = hipsX(); };
    // The callbacks overwrite their values each frame, so the checks see the second one: x is 1
    // after 0.25 s and 2 after 0.5 s.
    frames(2);
    EXPECT_FLOAT_EQ(inUpdate, 1);      // last frame's pose
    EXPECT_FLOAT_EQ(inLateUpdate, 2);  // this frame's pose
}

TEST_F(AnimatorTest, ManualStepsWorkOnADisabledAnimatorForwardsZeroAndBackwards) {
    Animator* a = animatorWith(controllerOf({walk, jump}));
    a->setEnabled(false);
    frames(4);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0);  // the frame loop leaves it
    EXPECT_FLOAT_EQ(hipsX(), 0);

    // The third argument is a normalized start time: 0.5 of Jump's 2 s is 1 s, where x = 15. The
    // pose is written by the update(0) that follows.
    a->play("Jump", 0, 0.5f);
    a->update(0);  // evaluates only
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(hipsX(), 15);

    // 0.5 s is a quarter of Jump's length, so normalized time goes from 0.5 to 0.75.
    a->update(0.5f);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(hipsX(), 17.5f);

    // One second back is half of Jump's length: 0.75 - 0.5 = 0.25, and x = 12.5.
    a->update(-1.f);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(hipsX(), 12.5f);

    a->speed = 0;
    a->update(1);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, SteppingBackwardsPastTheStartOfALoopWrapsThePose) {
    Animator* a = animatorWith(controllerOf({walk}));
    a->setEnabled(false);
    a->update(0.25f);
    a->update(-0.5f);
    // The reported time may go below zero, while the pose wraps: -0.25 is sampled at 0.75 of the
    // loop, where x = 3.
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, -0.25f);
    EXPECT_FLOAT_EQ(hipsX(), 3);
}

// ---- play and cross-fade

TEST_F(AnimatorTest, PlayFindsStatesByNameOrHashAndKeepsARunningStateGoing) {
    Animator* a = animatorWith(controllerOf({walk, jump}));
    frames(1);
    a->play("Walk");  // already playing: no restart
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // The lookup accepts the hash of the full path, layer name included, as well as that of the
    // short name used below. The switch shows in the state info at once, without an update.
    a->play(Animator::stringToHash("Base Layer.Jump"));
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Base Layer.Jump"));
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0);
    a->play(Animator::stringToHash("Walk"), 0, 0.75f);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).shortNameHash, Animator::stringToHash("Walk"));
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_EQ(a->getCurrentAnimatorClipInfo(0).at(0).clip, walk);

    // An unknown state is logged and the running one is left as it was.
    a->play("Run");
    EXPECT_TRUE(log.contains("Animator.play: state could not be found"));
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Walk"));
    EXPECT_TRUE(a->hasState(0, Animator::stringToHash("Jump")));
    EXPECT_FALSE(a->hasState(0, Animator::stringToHash("Run")));
}

TEST_F(AnimatorTest, CrossFadeProgressCanBeDrivenByHand) {
    Animator* a = animatorWith(controllerOf({walk, jump}));
    a->speed = 0;                             // frozen, as the game scrubs fades
    a->play("Walk", 0, 0.5f);                 // x = 2
    // The arguments after the name are the fade length, the layer, the target's start time and the
    // starting progress. Both states stand still at speed 0, so x is 0.75 × 2 + 0.25 × 15 = 5.25.
    a->crossFade("Jump", 1, 0, 0.5f, 0.25f);  // Jump at 0.5: x = 15
    a->update(0);
    EXPECT_TRUE(a->isInTransition(0));
    EXPECT_NEAR(hipsX(), 0.75f * 2 + 0.25f * 15, 1e-4f);
    EXPECT_FLOAT_EQ(a->getAnimatorTransitionInfo(0).normalizedTime, 0.25f);
    ASSERT_EQ(a->getNextAnimatorClipInfo(0).size(), 1u);
    EXPECT_FLOAT_EQ(a->getNextAnimatorClipInfo(0)[0].weight, 0.25f);
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorClipInfo(0)[0].weight, 0.75f);
    EXPECT_TRUE(a->getNextAnimatorStateInfo(0).isName("Jump"));

    // Progress can be moved without any time passing; at one half x becomes 8.5.
    a->setTransitionProgress(0, 0.5f);
    frames(1);  // the frame loop evaluates too; speed 0 keeps time and progress
    EXPECT_NEAR(hipsX(), 0.5f * 2 + 0.5f * 15, 1e-4f);

    // Out-of-range progress blends clamped.
    a->crossFade("Jump", 1, 0, 0.5f, -0.5f);
    // The new fade again starts from Walk, not from the half-blended Jump. Progress is reported as
    // the raw -0.5, but Jump's weight is held at 0, so x stays at Walk's 2.
    a->update(0);
    EXPECT_NEAR(hipsX(), 2, 1e-4f);
    EXPECT_FLOAT_EQ(a->getAnimatorTransitionInfo(0).normalizedTime, -0.5f);

    // Progress 1 ends the fade at the next evaluation, even one of zero seconds. Jump becomes the
    // current state and keeps its time of 0.5, hence x = 15.
    a->setTransitionProgress(0, 1);
    a->update(0);
    EXPECT_FALSE(a->isInTransition(0));
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Jump"));
    EXPECT_FLOAT_EQ(hipsX(), 15);
}

TEST_F(AnimatorTest, CrossFadeProgressGrowsWithTimeAndEndsInTheTarget) {
    Animator* a = animatorWith(controllerOf({walk, jump}));
    // The fade length is a fraction of the source state's length, so one 0.25 s frame brings it to
    // 0.5.
    a->crossFade("Jump", 0.5f);  // half of Walk's 1 s
    frames(1);
    EXPECT_FLOAT_EQ(a->getAnimatorTransitionInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(a->getAnimatorTransitionInfo(0).duration, 0.5f);
    EXPECT_FLOAT_EQ(a->getNextAnimatorStateInfo(0).normalizedTime, 0.125f);  // the target runs on
    frames(1);
    EXPECT_FALSE(a->isInTransition(0));
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Jump"));
    // Jump has been running since the fade began: two frames are 0.5 s of its 2 s, so x is 10 +
    // 0.25 × 10.
    EXPECT_FLOAT_EQ(hipsX(), 12.5f);
}

TEST_F(AnimatorTest, StateFadesIntoItself) {
    Animator* a = animatorWith(controllerOf({jump}));
    a->speed = 0;
    a->play("Jump", 0, 1);                // x = 20
    // Source and target are the same state at different times, so each side of the fade needs its
    // own clock: (20 + 10) / 2 = 15.
    a->crossFade("Jump", 1, 0, 0, 0.5f);  // into its own start: x = 10
    a->update(0);
    EXPECT_NEAR(hipsX(), 15, 1e-4f);
}

TEST_F(AnimatorTest, PlayCancelsAFade) {
    Animator* a = animatorWith(controllerOf({walk, jump}));
    a->crossFade("Jump", 1, 0, 0, 0.5f);
    // Naming the state already playing is enough to drop the fade, and it is gone before any
    // update runs.
    a->play("Walk", 0, 0);
    EXPECT_FALSE(a->isInTransition(0));
    EXPECT_FALSE(a->getNextAnimatorStateInfo(0).isName("Jump"));
}

// ---- parameters and transitions

TEST_F(AnimatorTest, ParametersOfEachKindCanBeSetReadAndAskedFor) {
    AnimatorController* c = controllerOf({walk});
    c->addParameter("f", AnimatorControllerParameterType::Float);
    c->addParameter("i", AnimatorControllerParameterType::Int);
    c->addParameter("b", AnimatorControllerParameterType::Bool);
    c->addParameter("t", AnimatorControllerParameterType::Trigger);
    // The default is set before the animator receives the controller, and getInteger() returns it
    // although nobody has set the value.
    c->parameters[1].defaultInt = 7;
    Animator* a = animatorWith(c);
    EXPECT_EQ(a->parameterCount(), 4);
    EXPECT_EQ(a->getInteger("i"), 7);
    a->setFloat("f", 1.5f);
    a->setInteger(Animator::stringToHash("i"), 3);
    a->setBool("b", true);
    a->setTrigger("t");
    EXPECT_FLOAT_EQ(a->getFloat("f"), 1.5f);
    EXPECT_EQ(a->getInteger("i"), 3);
    EXPECT_TRUE(a->getBool("b"));
    // Triggers are read with getBool() too.
    EXPECT_TRUE(a->getBool("t"));
    a->resetTrigger("t");
    EXPECT_FALSE(a->getBool("t"));
    EXPECT_TRUE(a->hasParameter("t", AnimatorControllerParameterType::Trigger));
    EXPECT_FALSE(a->hasParameter("b", AnimatorControllerParameterType::Trigger));
    EXPECT_FALSE(a->hasParameter("nope"));
    // Asking with hasParameter() about a missing name must not log; this is checked before the
    // calls that do.
    EXPECT_FALSE(log.contains("does not exist"));

    a->setFloat("nope", 1);
    EXPECT_EQ(a->getFloat("nope"), 0);
    // The failed set and the failed get log one message each, and the get returns 0.
    EXPECT_EQ(log.count("Parameter 'nope' does not exist."), 2u);
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndIsConsumed) {
    AnimatorController* c = controllerOf({walk, jump});
    c->addParameter("go", AnimatorControllerParameterType::Trigger);
    auto& t = c->addTransition("Walk", "Jump");
    t.conditions.push_back({AnimatorConditionMode::If, "go", 0});
    // With no duration the switch completes within the frame that takes the transition, so one
    // frame is enough below.
    t.duration = 0;
    c->addTransition("Jump", "Walk").hasExitTime = true;
    c->layers[0].states[1].transitions[0].exitTime = 1;
    c->layers[0].states[1].transitions[0].duration = 0;
    Animator* a = animatorWith(c);
    frames(1);
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Walk"));
    a->setTrigger("go");
    frames(1);
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Jump"));
    // Taking the transition clears the trigger, so it cannot fire again when Walk comes back.
    EXPECT_FALSE(a->getBool("go"));
    frames(8);  // Jump's 2 s pass its exit time of 1
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Walk"));
}

TEST_F(AnimatorTest, ExitTimeBelowOneIsTestedOnEveryLoop) {
    AnimatorController* c = controllerOf({walk, jump});
    c->addParameter("tired", AnimatorControllerParameterType::Bool);
    auto& t = c->addTransition("Walk", "Jump");
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    t.duration = 0;
    t.conditions.push_back({AnimatorConditionMode::If, "tired", 0});
    Animator* a = animatorWith(c);
    // Time reaches 0.75. The exit point at 0.5 was crossed while the condition was false, and that
    // chance is lost.
    frames(3);  // passes 0.5 while not tired
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Walk"));
    // Setting the flag at 0.75 does not switch at once; the state leaves when 1.5 is reached, the
    // same point one loop later.
    a->setBool("tired", true);
    frames(3);  // 1.5: passes the exit time of the second loop
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Jump"));
}

TEST_F(AnimatorTest, ConditionsCompareNumbers) {
    AnimatorController* c = controllerOf({walk, jump});
    c->addParameter("speed", AnimatorControllerParameterType::Float);
    c->addParameter("lane", AnimatorControllerParameterType::Int);
    auto& t = c->addTransition("Walk", "Jump");
    t.duration = 0;
    t.conditions.push_back({AnimatorConditionMode::Greater, "speed", 2});
    // Conditions are joined with "and": speed 2.5 passes the first, but the transition waits until
    // lane is 3 as well.
    t.conditions.push_back({AnimatorConditionMode::Equals, "lane", 3});
    Animator* a = animatorWith(c);
    a->setFloat("speed", 2.5f);
    frames(1);
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Walk"));  // lane is still 0
    a->setInteger("lane", 3);
    frames(1);
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Jump"));
}

TEST_F(AnimatorTest, AnyStateTransitionsCanRefuseToRestartTheirOwnState) {
    AnimatorController* c = controllerOf({walk, jump});
    c->addParameter("fall", AnimatorControllerParameterType::Bool);
    auto& t = c->addAnyStateTransition("Jump");
    t.conditions.push_back({AnimatorConditionMode::If, "fall", 0});
    t.duration = 0;
    // "fall" stays true throughout, so without this the transition would be open again in every
    // frame and keep restarting Jump.
    t.canTransitionToSelf = false;
    Animator* a = animatorWith(c);
    a->setBool("fall", true);
    frames(1);
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Jump"));
    frames(2);
    // Jump starts at 0 in the frame that switches to it; the next two frames add 0.5 s of its 2 s,
    // giving 0.25.
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);  // not restarted
}

TEST_F(AnimatorTest, SwappingTheControllerStartsOverWithItsDefaults) {
    AnimatorController* first = controllerOf({walk});
    first->addParameter("x", AnimatorControllerParameterType::Float);
    Animator* a = animatorWith(first);
    a->setFloat("x", 5);
    frames(2);
    AnimatorController* second = controllerOf({jump, walk});
    // The new controller has a parameter of the same name, yet the 5 set earlier does not carry
    // over.
    second->addParameter("x", AnimatorControllerParameterType::Float);
    a->setRuntimeAnimatorController(second);
    EXPECT_EQ(a->runtimeAnimatorController(), second);
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Jump"));
    EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_FLOAT_EQ(a->getFloat("x"), 0);
}

TEST_F(AnimatorTest, WithoutAControllerNothingHappensAndLayersAreChecked) {
    // Without a controller there are no layers, so even layer 0 is an invalid index: the query
    // logs and returns empty info with a zero hash.
    Animator* a = animatorWith(nullptr);
    frames(2);
    a->update(1);
    EXPECT_EQ(a->layerCount(), 0);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_TRUE(log.contains("Invalid layer index 0"));
    EXPECT_TRUE(a->getCurrentAnimatorClipInfo(0).empty());
}

// ---- layers

TEST_F(AnimatorTest, OverrideLayersBlendByWeightAndAdditiveLayersAdd) {
    AnimationClip* lift = lineClip("Lift", 1, true, "Hips", "localPosition.x", 8, 8);
    AnimatorController* c = controllerOf({walk});
    c->addLayer("Upper");
    c->addState(lift, 1);
    Animator* a = animatorWith(c);
    // A layer added after the first starts at weight 0 and would not show without this.
    a->setLayerWeight(1, 0.5f);
    // The override layer blends from the layer below: 1 + 0.5 × (8 - 1) = 4.5.
    a->update(0.25f);  // walk: 1, lift: 8
    EXPECT_FLOAT_EQ(hipsX(), 4.5f);
    EXPECT_EQ(a->getLayerIndex("Upper"), 1);
    EXPECT_EQ(a->getLayerName(1), "Upper");
    c->layers[1].blendingMode = AnimatorLayerBlendingMode::Additive;
    // Zero seconds keep both clips in place, so only the changed blending mode can move x, from
    // 4.5 to 5.
    a->update(0);
    EXPECT_FLOAT_EQ(hipsX(), 1 + 0.5f * 8);  // the rest value of x is 0
}

TEST_F(AnimatorTest, ChannelsOneStateLeavesAloneBlendTowardsTheRestPose) {
    // Moved before the animator is added, so that y = 1 is the rest value rather than an animated
    // one.
    hips->transform().setLocalPosition({0, 1, 0});
    AnimationClip* up = lineClip("Up", 1, true, "Hips", "localPosition.y", 3, 3);
    Animator* a = animatorWith(controllerOf({walk, up}));
    a->speed = 0;
    a->play("Walk", 0, 0.5f);
    // Walk has no curve for y and Up has none for x; in the fade, the state lacking a channel
    // contributes its rest value.
    a->crossFade("Up", 1, 0, 0, 0.5f);
    a->update(0);
    EXPECT_NEAR(hipsX(), 1, 1e-5f);                              // walk's 2 half-way to rest 0
    EXPECT_NEAR(hips->transform().localPosition().y, 2, 1e-5f);  // rest 1 half-way to 3
}

// ---- root motion

class RootMotionTest : public AnimationTest {
  protected:
    RootMotionTest() {
        // An empty path addresses the animator's own object. Its z moves 2 units per second as the
        // root motion, while the separate hips curve shows whether bones are still posed.
        forward = lineClip("Forward", 1, true, "", "localPosition.z", 0, 2);
        forward->setCurve("Hips", "localPosition.x", AnimationCurve::linear(0, 0, 1, 1));
    }
    AnimationClip* forward;
};

// Being on the animator's object and implementing the handler interface is enough to be called; it
// notes each frame's movement and applies none.
class MoveRecorder : public Behaviour, public AnimatorMoveHandler {
  public:
    std::vector<Vector3> deltas;
    void onAnimatorMove(Animator& a) override { deltas.push_back(a.deltaPosition()); }
};

TEST_F(RootMotionTest, RootCurvesPoseTheObjectWhenRootMotionIsOff) {
    animatorWith(controllerOf({forward}));
    frames(2);
    EXPECT_EQ(character->transform().position(), Vector3(0, 0, 1));
}

TEST_F(RootMotionTest, AppliedRootMotionMovesAlongTheFacingAndAcrossLoops) {
    character->transform().setRotation(Quaternion::euler(0, 90, 0));  // facing +x
    Animator* a = animatorWith(controllerOf({forward}));
    a->applyRootMotion = true;
    // Each frame moves 0.5 along the facing, so six give 3. The drop of the curve from 2 to 0 at
    // the loop must not count as a move backwards.
    frames(6);  // 1.5 s at 2 units per second, wrapping once
    EXPECT_EQ(character->transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(a->deltaPosition(), Vector3(0.5f, 0, 0));
    EXPECT_FLOAT_EQ(hipsX(), 0.5f);  // bones are still posed
}

TEST_F(RootMotionTest, AHandlerTakesOverRootMotion) {
    Animator* a = animatorWith(controllerOf({forward}));
    MoveRecorder* rec = character->addComponent<MoveRecorder>();
    frames(2);
    EXPECT_EQ(character->transform().position(), Vector3(0, 0, 0));  // neither applied nor posed
    ASSERT_EQ(rec->deltas.size(), 2u);
    EXPECT_EQ(rec->deltas[1], Vector3(0, 0, 0.5f));
    // The root position is the object's position plus this frame's movement: the object has stayed
    // at 0, so this is 0.5 and not the sum of both frames.
    EXPECT_EQ(a->rootPosition(), Vector3(0, 0, 0.5f));
    // A disabled handler no longer counts, so the root curve poses the object again: 0.75 s at 2
    // units per second is 1.5.
    rec->setEnabled(false);
    frames(1);
    EXPECT_EQ(character->transform().position(), Vector3(0, 0, 1.5f));  // posed directly again
}

TEST_F(RootMotionTest, BackwardStepsMoveBack) {
    Animator* a = animatorWith(controllerOf({forward}));
    a->applyRootMotion = true;
    a->setEnabled(false);
    a->update(0.75f);
    // From z = 1.5, one second back is 2 units, to -0.5. Time passes below the loop's start
    // without a jump in position.
    a->update(-1.f);
    EXPECT_EQ(character->transform().position(), Vector3(0, 0, -0.5f));
}

// ---- humanoid

TEST_F(AnimatorTest, HumanoidBonesAreFoundByTheAvatarsNames) {
    Animator* a = animatorWith(controllerOf({walk}));
    Avatar avatar;
    avatar.setBone(HumanBodyBones::Hips, "Hips");
    avatar.setBone(HumanBodyBones::RightUpperArm, "Arm");
    avatar.setBone(HumanBodyBones::Head, "Head");  // absent from the rig
    a->setAvatar(&avatar);
    EXPECT_FALSE(a->isHuman());
    EXPECT_EQ(a->getBoneTransform(HumanBodyBones::Hips), nullptr);  // generic rigs have no humanoid bones
    // The animator sees this change without a second setAvatar(), so it reads the avatar it was
    // given rather than a copy.
    avatar.isHuman = true;
    EXPECT_TRUE(a->isHuman());
    EXPECT_EQ(a->getBoneTransform(HumanBodyBones::Hips), &hips->transform());
    EXPECT_EQ(a->getBoneTransform(HumanBodyBones::RightUpperArm), &arm->transform());
    EXPECT_EQ(a->getBoneTransform(HumanBodyBones::Head), nullptr);
    // LastBone, value 55, marks the end of the list and is no bone; it and values beyond it give
    // null instead of an out-of-range lookup.
    EXPECT_EQ(a->getBoneTransform(HumanBodyBones::LastBone), nullptr);
    EXPECT_EQ(a->getBoneTransform(HumanBodyBones(56)), nullptr);
    EXPECT_STREQ(humanBodyBoneName(HumanBodyBones::UpperChest), "UpperChest");
    EXPECT_STREQ(humanBodyBoneName(HumanBodyBones(55)), "LastBone");
}

}  // namespace
}  // namespace engine::testing
