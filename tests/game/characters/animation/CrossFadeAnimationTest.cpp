/*
 * These tests drive one animator through cross-fades set by hand, timed fades into a frozen pose,
 * and clips that loop by fading into their own start. Results are read from the animator's current
 * state, next state and transition info, so they show what would be on screen and not just the
 * components' fields. While a fade runs, the target clip is the next state; once it completes, it
 * is the current one.
 */
#include "game/characters/animation/CrossFadeAnimation.h"

#include <gtest/gtest.h>

#include "tests/engine/math/printers.h"
#include "tests/game/characters/animation/AnimatorTestSupport.h"

namespace {

using engine::Vector3;

class CrossFadeAnimationTest : public animtest::AnimatorTest {
  protected:
    CrossFadeAnimationTest() : AnimatorTest({{"Idle", 1, true}, {"Sit", 2, false}, {"Wave", 1, false}}) {}
    // A cross-fade from Idle into Sit on an inactive object, with a transform blended between two markers.
    CrossFadeAnimation* crossFade() {
        // The object is inactive until all fields are set, because the fade looks at its source
        // when it is enabled. The two markers are not assigned to any field, so the component has
        // to find them among its object's children.
        engine::GameObject* object = engine::GameObject::createInactive("Fade");
        engine::GameObject* fromMarker = engine::GameObject::create("FromOrientation", &object->transform());
        engine::GameObject* toMarker = engine::GameObject::create("ToOrientation", &object->transform());
        fromMarker->transform().setLocalPosition({0, 0, 0});
        toMarker->transform().setLocalPosition({2, 0, 0});
        oriented = engine::GameObject::create("Oriented", &object->transform());
        auto* fade = object->addComponent<CrossFadeAnimation>();
        fade->animator = animator;
        fade->from = "Idle";
        fade->to = "Sit";
        fade->toNormalizedTime = 0.5f;
        fade->transformToOrient = &oriented->transform();
        object->setActive(true);
        return fade;
    }
    engine::GameObject* oriented = nullptr;
};

// One progress value and the results expected from it, with the raw progress itself checked
// separately.
struct ProgressCase {
    const char* name;
    float time;
    float blendX;        // the oriented transform's x between markers at 0 and 2
    float targetOffset;  // with fadeTargetTime: the target's start
};

class CrossFadeProgressTest : public CrossFadeAnimationTest,
                              public ::testing::WithParamInterface<ProgressCase> {};

// Progress outside 0 to 1 reaches the transition unchanged, but the blends limit it. For 1.5 the
// marker blend stops at x = 2 and the target start at 0.5, which is toNormalizedTime. For 0.5 they
// are 0.5 * 2 = 1 and 0.5 * 0.5 = 0.25.
TEST_P(CrossFadeProgressTest, TheFadeTakesTheProgressAsItIsAndTheBlendsClampIt) {
    CrossFadeAnimation* fade = crossFade();
    fade->fadeTargetTime = true;
    fade->setTime(GetParam().time);
    EXPECT_TRUE(animator->isInTransition(0));
    EXPECT_FLOAT_EQ(animator->getAnimatorTransitionInfo(0).normalizedTime, GetParam().time)
        << "the fade's own progress";
    EXPECT_NEAR(animator->getNextAnimatorStateInfo(0).normalizedTime, GetParam().targetOffset, 1e-4f);
    EXPECT_TRUE(animator->getNextAnimatorStateInfo(0).isName("Base Layer.Sit"));
    EXPECT_NEAR(oriented->transform().localPosition().x, GetParam().blendX, 1e-4f);
    EXPECT_FLOAT_EQ(animator->speed, 0) << "held by hand";
}

INSTANTIATE_TEST_SUITE_P(Cases, CrossFadeProgressTest,
                         ::testing::Values(ProgressCase{"BeforeTheStart", -0.5f, 0, 0},
                                           ProgressCase{"Halfway", 0.5f, 1, 0.25f},
                                           ProgressCase{"PastTheEnd", 1.5f, 2, 0.5f}),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

TEST_F(CrossFadeAnimationTest, AnEmptySourceIsTheClipPlayingAtTheFirstLookOnly) {
    // Wave has to be playing before the fade is activated, because an empty source is filled in at
    // that moment. Its normalized time of 0.25 in a 1 s clip becomes an accumulated time of 0.25
    // s.
    animator->play("Wave", 0, 0.25f);
    engine::GameObject* object = engine::GameObject::createInactive("Fade");
    auto* fade = object->addComponent<CrossFadeAnimation>();
    fade->animator = animator;
    fade->to = "Sit";
    object->setActive(true);
    EXPECT_EQ(fade->from, "Wave");
    EXPECT_NEAR(fade->fromNormalizedTime, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(fade->fromAnimationDuration, 1);
    EXPECT_NEAR(fade->accumulatedTime, 0.25f, 1e-4f);
    // The animator is moved to another clip to show that the source was captured once. setTime()
    // has to bring Wave back as the current state instead of fading from Idle.
    animator->play("Idle", 0, 0);
    fade->setTime(0.3f);
    EXPECT_EQ(fade->from, "Wave") << "later changes of the animator do not change the source";
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Base Layer.Wave"));
}

TEST_F(CrossFadeAnimationTest, FadingIntoATimeLeavesThePoseFrozenAndEndsItself) {
    engine::GameObject* object = engine::GameObject::createInactive("FadeInto");
    auto* into = object->addComponent<FadeIntoAnimationTime>();
    into->animator = animator;
    into->clip = clip("Sit");
    into->normalizedTime = 0.75f;
    into->duration = 0.5f;
    object->setActive(true);
    // The fade lasts 0.5 s, or 10 frames, so 5 frames are its middle and the 8 that follow take it
    // past its end.
    frames(5);
    EXPECT_TRUE(animator->isInTransition(0)) << "halfway through the fade";
    frames(8);
    EXPECT_FALSE(into->enabled());
    EXPECT_FLOAT_EQ(animator->speed, 0);
    // With the speed held at 0 the transition may remain open or be complete. Sit is therefore
    // looked up as the next state in the first case and as the current state in the second.
    const engine::AnimatorStateInfo target = animator->isInTransition(0)
                                                 ? animator->getNextAnimatorStateInfo(0)
                                                 : animator->getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(target.isName("Base Layer.Sit"));
    EXPECT_NEAR(target.normalizedTime, 0.75f, 1e-4f);
}

TEST_F(CrossFadeAnimationTest, ALoopingClipIsOnlyPlayedAndAnotherFadesFromItsEndIntoItsStart) {
    engine::GameObject* object = engine::GameObject::createInactive("Loop");
    auto* loop = object->addComponent<LoopAnimationClip>();
    loop->animator = animator;
    loop->clip = clip("Idle");
    object->setActive(true);
    frames(1);
    // The check uses the animator as the tween target: a clip that loops by itself needs no tween
    // to start it again.
    EXPECT_FALSE(engine::Tweens::isTweening(animator)) << "it loops by itself";

    // The first component is switched off so that just one of them drives the shared animator from
    // here on.
    loop->setEnabled(false);
    engine::GameObject* other = engine::GameObject::createInactive("Loop");
    auto* wave = other->addComponent<LoopAnimationClip>();
    wave->animator = animator;
    wave->clip = clip("Wave");
    other->setActive(true);
    // 22 frames are 1.1 s, just past the end of the clip. Twelve more let the fade finish, and a
    // normalized time below 0.5 then proves a new round, since a clip without a restart would be
    // at its end or beyond.
    frames(22);  // the 1 s clip has ended: the fade into its start runs
    EXPECT_TRUE(animator->isInTransition(0));
    frames(12);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Base Layer.Wave"));
    EXPECT_LT(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "started over";
}

}  // namespace
