/*
 * These tests add PlayAnimationByClip components to one character and check how they play ranges,
 * fade, loop and take over from each other. Players on the same animator share a single
 * AnimatorTransitionTracker, whose isTransitioning flag tells whether a fade is in progress. A new
 * player must stop the previous one's fade and leave that flag correct, even if it does not fade
 * itself. Time advances in frames of 0.05 s, so frame counts translate directly into game seconds.
 */
#include "game/characters/animation/PlayAnimationByClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/characters/animation/AnimatorTransitionTracker.h"

namespace {

constexpr float kFrame = 0.05f;

// An animator whose default state is a looping 1 s "Idle", with a 2 s "Walk" and a "Still" clip of
// length 0.
class PlayAnimationByClipTest : public ::testing::Test {
  protected:
    PlayAnimationByClipTest() {
        idle = clip("Idle", 1, true);
        walk = clip("Walk", 2, false);
        still = clip("Still", 0, false);
        controller.addLayer();
        controller.addState(idle);
        controller.addState(walk);
        controller.addState(still);
        character = engine::GameObject::create("Character");
        // The clips' curves address a child called Hips, so it has to exist under the character
        // for them to have something to move.
        engine::GameObject::create("Hips", &character->transform());
        animator = character->addComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(&controller);
    }
    engine::AnimationClip* clip(const char* name, float length, bool loop) {
        auto c = std::make_unique<engine::AnimationClip>(name);
        // A clip of length 0 gets no curve, because a linear curve needs two different key times.
        // Its length is set explicitly instead.
        if (length > 0)
            c->setCurve("Hips", "localPosition.x", engine::AnimationCurve::linear(0, 0, length, 1));
        c->setLength(length);
        c->setLooping(loop);
        // The vector owns the clip, while the controller and the tests hold plain pointers. Those
        // stay valid when the vector grows, since it moves the owning pointers and not the clips.
        clips.push_back(std::move(c));
        return clips.back().get();
    }
    PlayAnimationByClip* player(engine::AnimationClip* c, float fade, bool loop = false) {
        // The character is already active, so the fields are filled in after the component is
        // added. They have to be complete before the next call to frames().
        auto* p = character->addComponent<PlayAnimationByClip>();
        p->animator = animator;
        p->clip = c;
        p->fadeDuration = fade;
        p->fadeFromPrevious = fade > 0;
        p->loop = loop;
        return p;
    }
    void frames(int n) { engine.runFrames(n, kFrame); }
    bool fading() const {
        auto* tracker = character->getComponent<AnimatorTransitionTracker>();
        // A tracker already marked for destruction may still be attached until it is removed, so
        // it does not count as fading.
        return tracker && !tracker->isDestroyRequested() && tracker->isTransitioning;
    }
    bool plays(const char* name) const {
        return animator->getCurrentAnimatorStateInfo(0).isName(std::string("Base Layer.") + name);
    }

    // Members are destroyed in reverse order: the engine goes first, then the controller, then the
    // clips that both refer to.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    engine::AnimatorController controller;
    engine::Engine engine;
    engine::GameObject* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::AnimationClip* idle = nullptr;
    engine::AnimationClip* walk = nullptr;
    engine::AnimationClip* still = nullptr;
};

struct RangeCase {
    const char* name;
    float overrideDuration;
    int frames;  // of 0.05 s for the whole range
};

class PlayAnimationByClipRangeTest : public PlayAnimationByClipTest,
                                     public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PlayAnimationByClipRangeTest, ASubRangeTakesItsShareOfTheClipOrTheOverride) {
    PlayAnimationByClip* p = player(walk, 0);
    p->normalizedTimeOffset = 0.2f;
    p->normalizedTimeTarget = 0.7f;
    p->overrideDuration = GetParam().overrideDuration;
    const int total = GetParam().frames;
    frames(total / 2);
    EXPECT_TRUE(plays("Walk"));
    // Halfway (the library's default ease, so past the middle of the range).
    const float halfway = animator->getCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(halfway, 0.45f);
    EXPECT_LT(halfway, 0.7f);
    // This stops two frames before the end of the range, and the three frames that follow go one
    // past it, so the end is pinned down to a narrow window.
    frames(total / 2 - 2);
    EXPECT_TRUE(p->fade().isActive()) << "still playing the range";
    frames(3);
    EXPECT_FALSE(p->fade().isActive()) << "the range has been played";
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 0.06f);
    EXPECT_FLOAT_EQ(p->normalizedTimeOffset, 0) << "a later round starts at the clip's start";
}

INSTANTIATE_TEST_SUITE_P(Ranges, PlayAnimationByClipRangeTest,
                         ::testing::Values(RangeCase{"AtTheClipsPace", 0, 20},
                                           RangeCase{"Overridden", 3, 60}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(PlayAnimationByClipTest, AFadeRunsOnTheAnimatorsClockAtEveryLoopWithTheFieldKept) {
    animator->speed = 2;
    // The fade of 0.5 s is counted on the animator's clock, so at speed 2 it takes 0.5 / 2 = 0.25
    // s of game time, or 5 frames. If that result were written back to the field, the next round
    // would halve it again to 0.125 s.
    PlayAnimationByClip* p = player(walk, 0.5f, true);
    frames(4);  // 0.2 s
    EXPECT_TRUE(fading());
    frames(1);  // 0.25 s: the fade at speed 2 is over
    EXPECT_FALSE(fading());
    EXPECT_TRUE(plays("Walk"));
    // The loop fades again 0.25 s before the clip's 2 s end (counted in game seconds) ...
    frames(35);  // 2.0 s
    frames(3);   // 2.15 s: a fade shrunk to 0.125 s would be over by now
    EXPECT_TRUE(fading()) << "the next round fades for 0.25 s again";
    frames(3);
    EXPECT_FALSE(fading());
    EXPECT_FLOAT_EQ(p->fadeDuration, 0.5f) << "the configured fade is kept";
    EXPECT_TRUE(p->fade().isActive()) << "the loop goes on";
}

TEST_F(PlayAnimationByClipTest, ASecondPlayerEndsTheFirstOnesFadeAndReusesTheTracker) {
    PlayAnimationByClip* first = player(walk, 0.5f);
    frames(2);
    ASSERT_TRUE(fading());
    // The second player starts while the first is still fading. It has to end that fade and take
    // over the existing tracker, as two trackers could disagree about the transition.
    PlayAnimationByClip* second = player(idle, 0.5f);
    frames(1);
    EXPECT_FALSE(first->fade().isActive()) << "stopped at once";
    EXPECT_TRUE(second->fade().isActive());
    EXPECT_EQ(character->getComponents<AnimatorTransitionTracker>().size(), 1u) << "one tracker, reused";
    EXPECT_TRUE(fading());

    // A player without a fade has no reason to claim a transition, yet it interrupts one. It must
    // still clear the flag, or the tracker would go on reporting a fade that nobody finishes.
    PlayAnimationByClip* third = player(walk, 0);  // no fade at all
    frames(1);
    EXPECT_FALSE(second->fade().isActive());
    EXPECT_FALSE(fading()) << "the fade cut off leaves no transition claimed";
    EXPECT_TRUE(plays("Walk"));
    EXPECT_FALSE(third->fade().isActive());
}

TEST_F(PlayAnimationByClipTest, AClipOfLengthZeroPlaysAtOnceWithoutAFade) {
    // A fade is requested, but a clip without length has no time to fade over. The player switches
    // directly and does not even create a tracker.
    PlayAnimationByClip* p = player(still, 0.5f);
    frames(1);
    EXPECT_TRUE(plays("Still"));
    EXPECT_FALSE(p->fade().isActive());
    EXPECT_EQ(character->getComponent<AnimatorTransitionTracker>(), nullptr);
}

TEST_F(PlayAnimationByClipTest, AStoppedAnimatorIsStartedAndDisablingKillsTheFade) {
    // A fade measured on a clock that stands still would never end, so the player has to set the
    // speed back to 1 first.
    animator->speed = 0;
    PlayAnimationByClip* p = player(walk, 0.5f);
    frames(2);
    EXPECT_FLOAT_EQ(animator->speed, 1);
    ASSERT_TRUE(fading());
    // Disabling in the middle of a fade must release the tracker's flag as well as stop the tween.
    p->setEnabled(false);
    frames(1);
    EXPECT_FALSE(p->fade().isActive());
    EXPECT_FALSE(fading());
}

}  // namespace
