/*
 * Tests the AnimationUtils helpers that step an animator by hand, query its current clip, and play
 * clips by name with a fade. Playing goes through components on the character: a
 * PlayAnimationByClip runs the clip, and an AnimatorTransitionTracker is present while a
 * cross-fade lasts. Retries and fades are tweens registered on the animator, so the tests look at
 * both the components and Tweens::isTweening. Every frame lasts 0.05 s, and the frame counts below
 * follow from that.
 */
#include "game/characters/animation/AnimationUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/characters/animation/AnimatorTransitionTracker.h"
#include "game/characters/animation/PlayAnimationByClip.h"
#include "game/characters/behaviours/PinAnimatorBone.h"

namespace {

// Notes the clip time of every evaluation of the animator it sits beside.
class EvaluationRecorder : public engine::Behaviour, public engine::AnimatorMoveHandler {
  public:
    std::vector<float> times;
    void onAnimatorMove(engine::Animator& animator) override {
        const engine::AnimatorStateInfo state = animator.getCurrentAnimatorStateInfo(0);
        // The normalized time is a fraction of the clip, so multiplying by its length gives
        // seconds.
        times.push_back(state.normalizedTime * state.length);
    }
};

// An animator with a looping "Idle" (1 s, the default state), a "Wave" and a "Jump" (0.5 s), a clip-less
// "Empty" state and a trigger named "Wave" that leads from Idle to Wave.
class AnimationUtilsTest : public ::testing::Test {
  protected:
    AnimationUtilsTest() {
        idle = clip("Idle", 1, true);
        wave = clip("Wave", 0.5f, false);
        jump = clip("Jump", 0.5f, false);
        controller.addLayer();
        controller.addState(idle);
        controller.addState(wave);
        controller.addState(jump);
        // A state without a clip lets the queries be tested on a layer that is playing nothing.
        controller.addState(nullptr, 0, "Empty");
        controller.addParameter("Wave", engine::AnimatorControllerParameterType::Trigger);
        controller.addTransition("Idle", "Wave")
            .conditions.push_back({engine::AnimatorConditionMode::If, "Wave", 0});
        character = engine::GameObject::create("Character");
        // The clips' curves address a child of this name, so it is created before the animator
        // gets its controller.
        engine::GameObject::create("Hips", &character->transform());
        animator = character->addComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(&controller);
    }

    engine::AnimationClip* clip(const char* name, float length, bool loop) {
        auto c = std::make_unique<engine::AnimationClip>(name);
        c->setCurve("Hips", "localPosition.x", engine::AnimationCurve::linear(0, 0, length, 1));
        c->setLength(length);
        c->setLooping(loop);
        // The vector owns the clip through a pointer, so the raw pointer returned stays valid when
        // the vector grows.
        clips.push_back(std::move(c));
        return clips.back().get();
    }
    int players() const { return int(character->getComponents<PlayAnimationByClip>().size()); }
    void frames(int n) { engine.runFrames(n, 0.05f); }

    engine::LogCapture log;
    // Members are destroyed in reverse order, so the engine goes before the controller and the
    // clips that its animator refers to. Keep these declarations above it.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    engine::AnimatorController controller;
    engine::Engine engine;
    engine::GameObject* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::AnimationClip* idle = nullptr;
    engine::AnimationClip* wave = nullptr;
    engine::AnimationClip* jump = nullptr;
};

TEST_F(AnimationUtilsTest, SteppingByHandUsesSlicesOfAtMostFiftyMilliseconds) {
    auto* recorder = character->addComponent<EvaluationRecorder>();
    animator->speed = 0.5f;
    // The 0.12 s are cut into 0.05, 0.05 and a rest of 0.02, giving evaluations at 0.05, 0.10 and
    // 0.12. The earlier speed of 0.5 does not halve the steps, and the animator is left stopped.
    AnimationUtils::advanceAnimationByTime(animator, 0.12f);
    ASSERT_EQ(recorder->times.size(), 3u);
    EXPECT_NEAR(recorder->times[0], 0.05f, 1e-5f);
    EXPECT_NEAR(recorder->times[1], 0.10f, 1e-5f);
    EXPECT_NEAR(recorder->times[2], 0.12f, 1e-5f);
    EXPECT_EQ(animator->speed, 0);

    animator->speed = 1;
    recorder->times.clear();
    AnimationUtils::advanceAnimationByTime(animator, 0);
    EXPECT_TRUE(recorder->times.empty());
    EXPECT_EQ(animator->speed, 0) << "no step, still stopped";
}

TEST_F(AnimationUtilsTest, SteppingToANormalizedTimeOfANamedClip) {
    AnimationUtils::advanceAnimationByNormalizedTime(animator, "Idle", 0.3f, true);
    // Idle lasts 1 s, so 0.3 of the clip is also 0.3 s and both queries return the same number.
    EXPECT_NEAR(AnimationUtils::getCurrentAnimatorTime(animator), 0.3f, 1e-5f);
    EXPECT_NEAR(AnimationUtils::getCurrentAnimatorNormalizedTime(animator), 0.3f, 1e-5f);
    EXPECT_EQ(animator->speed, 0);
}

TEST_F(AnimationUtilsTest, QueriesOfTheCurrentClipAndOfClipLengths) {
    EXPECT_EQ(AnimationUtils::getCurrentAnimatorClip(animator), idle);
    EXPECT_EQ(AnimationUtils::getCurrentAnimatorClipName(animator), "Idle");
    EXPECT_FLOAT_EQ(AnimationUtils::getAnimationDuration(animator, "Wave"), 0.5f);
    EXPECT_EQ(AnimationUtils::getHash("Base Layer.Idle"), engine::Animator::stringToHash("Base Layer.Idle"));
    EXPECT_TRUE(AnimationUtils::hasAnimatorTrigger(animator, "Wave"));
    EXPECT_FALSE(AnimationUtils::hasAnimatorTrigger(animator, "wave")) << "exact names only";

    // An unknown clip gives 0 rather than a failure, so a caller dividing by the duration has to
    // check it first.
    EXPECT_FLOAT_EQ(AnimationUtils::getAnimationDuration(animator, "Dance"), 0);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Warning,
                                  "Animation not found when trying to get duration for manually advancing "
                                  "animation: Dance"));
}

TEST_F(AnimationUtilsTest, TheClipTimeOfALayerPlayingNoClipIsZeroWithAnError) {
    animator->play("Empty", 0, 0.5f);
    EXPECT_EQ(AnimationUtils::getCurrentAnimatorClip(animator), nullptr);
    EXPECT_EQ(AnimationUtils::getCurrentAnimatorClipName(animator), "");
    EXPECT_FLOAT_EQ(AnimationUtils::getCurrentAnimatorTime(animator), 0);
    // Three queries ran but just one message is logged: asking for the clip or its name is allowed
    // on an empty state, and asking for the time is the error.
    EXPECT_EQ(log.count("plays no clip"), 1u);
}

TEST_F(AnimationUtilsTest, TriggerOrPlaySetsATriggerOfTheNameAndPlaysNothing) {
    // Both a trigger and a clip are called "Wave", and the trigger wins, so no player component is
    // added.
    AnimationUtils::triggerOrPlay(animator, "Wave");
    EXPECT_EQ(players(), 0);
    frames(1);
    // After one frame the transition may still be blending or already be complete, so either
    // counts.
    EXPECT_TRUE(animator->isInTransition(0) || animator->getCurrentAnimatorStateInfo(0).isName("Wave"))
        << "the trigger took the transition";

    AnimationUtils::triggerOrPlay(animator, "");
    EXPECT_EQ(players(), 0);
    AnimationUtils::triggerOrPlay(animator, "Jump");
    EXPECT_EQ(players(), 1) << "no trigger of that name: the clip is played";
}

TEST_F(AnimationUtilsTest, AnUnknownClipIsReportedAndPlaysNothing) {
    EXPECT_EQ(AnimationUtils::playWithFade(animator, "Dance"), nullptr);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Clip not found! Dance"));
    EXPECT_EQ(players(), 0);
}

TEST_F(AnimationUtilsTest, TheLoopingClipAlreadyPlayingIsRetriedOnceThenDropped) {
    // Idle is already looping, so both calls return null and put off the request instead of
    // restarting the clip. The name and clip overloads must act alike. Null therefore does not
    // mean that nothing will play later.
    EXPECT_EQ(AnimationUtils::playWithFade(animator, "Idle"), nullptr);
    EXPECT_EQ(AnimationUtils::playWithFade(animator, idle), nullptr);
    EXPECT_TRUE(engine::Tweens::isTweening(animator)) << "the retries wait on the animator";
    // A retry waits 0.1 s, which is two frames. Four frames leave room for a second one, so the
    // check for tweens below would catch a retry that keeps rescheduling itself.
    frames(4);  // 0.2 s: the retries ran, the clip still plays
    EXPECT_EQ(players(), 0);
    EXPECT_FALSE(engine::Tweens::isTweening(animator)) << "no further retry";
}

TEST_F(AnimationUtilsTest, ARetryPlaysWhenTheLoopHasStoppedMeanwhile) {
    EXPECT_EQ(AnimationUtils::playWithFade(animator, idle), nullptr);
    // With Wave playing, the reason for putting off Idle is gone by the time the retry runs, 0.1 s
    // after the request.
    animator->play("Wave", 0, 0);
    frames(1);
    EXPECT_EQ(players(), 0) << "the retry waits 0.1 s";
    frames(3);
    EXPECT_EQ(players(), 1);
}

TEST_F(AnimationUtilsTest, StopFadeKillsTheDeferredRetries) {
    AnimationUtils::playWithFade(animator, idle);
    animator->play("Wave", 0, 0);
    // The set-up is that of the test above, where the retry does play, so the missing player is
    // due to this call alone.
    AnimationUtils::stopFade(animator);
    frames(4);
    EXPECT_EQ(players(), 0);
}

TEST_F(AnimationUtilsTest, ACrossFadeIsRecordedUntilItEndsAndItsPlayerGoesAfterTheClip) {
    PlayAnimationByClip* player = AnimationUtils::playWithFade(animator, "Wave", 0.2f);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->fadeFromPrevious);
    EXPECT_FALSE(player->loop);
    frames(1);  // it starts
    auto* tracker = character->getComponent<AnimatorTransitionTracker>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_TRUE(tracker->isTransitioning);
    // The tracker stores hashes of the full path with the layer name, so a hash of "Wave" alone
    // would not match.
    EXPECT_EQ(tracker->toHash, engine::Animator::stringToHash("Base Layer.Wave"));
    EXPECT_EQ(tracker->fromHash, engine::Animator::stringToHash("Base Layer.Idle"));
    // This is the third frame, inside the 0.2 s fade, so the value must lie strictly between its
    // ends.
    frames(2);
    EXPECT_GT(tracker->transitionValue, 0);
    EXPECT_LT(tracker->transitionValue, 1);
    // Seven frames have now run: one to start, four for the fade and two to spare. The tracker is
    // removed with the fade, but the player outlives it.
    frames(4);
    EXPECT_EQ(character->getComponent<AnimatorTransitionTracker>(), nullptr) << "the fade has ended";
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Wave"));
    // That makes 31 frames, or 1.55 s, just beyond the 1.5 s after which the player is removed.
    frames(24);  // 1.5 s after the request: the clip's 0.5 s and one more
    EXPECT_EQ(players(), 0);
}

TEST_F(AnimationUtilsTest, DisablingThePlayerEndsItsFade) {
    // A 0.5 s fade takes ten frames, so it is still running when the player is disabled after two.
    PlayAnimationByClip* player = AnimationUtils::playWithFade(animator, "Wave", 0.5f);
    frames(2);
    ASSERT_TRUE(player->fade().isActive());
    player->setEnabled(false);
    EXPECT_FALSE(player->fade().isActive());
    EXPECT_FALSE(engine::Tweens::isTweening(animator));
}

TEST_F(AnimationUtilsTest, AFadeOfAboutZeroPlaysAtOnceAndALoopedPlayerStays) {
    PlayAnimationByClip* player = AnimationUtils::playWithFade(animator, wave, 0, true, true, 0, true);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->fadeFromPrevious);
    frames(1);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Wave"));
    EXPECT_EQ(character->getComponent<AnimatorTransitionTracker>(), nullptr);
    // Two seconds are four lengths of Wave, whose clip does not loop itself. A normalized time
    // that merely ran on would be near 4, so a value of about 1 at most shows that the player
    // restarted the clip.
    frames(40);
    EXPECT_EQ(players(), 1);
    EXPECT_LT(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 1.01f) << "started over";
}

TEST_F(AnimationUtilsTest, DOWeightTweensThePinsWeight) {
    auto* pin = character->addComponent<PinAnimatorBone>();
    AnimationUtils::DOWeight(pin, 1, 0.2f);
    frames(5);
    EXPECT_FLOAT_EQ(pin->weight, 1);
    // A null pin yields an inactive handle, so callers can query the result without testing the
    // pin first.
    EXPECT_FALSE(AnimationUtils::DOWeight(nullptr, 1, 0.2f).isActive());
}

}  // namespace
