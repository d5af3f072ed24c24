/*
 * Tests the clip-based Animation component, which keeps a named state per clip, advances those
 * states and writes the blended pose to the rig. The first test lets the engine's frames start
 * playback; the others turn automatic play off and call step() by hand, so that each expected
 * position follows from the seconds passed in.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include "tests/engine/animation/animation_fixture.h"

namespace engine::testing {
namespace {

class LegacyAnimationTest : public AnimationTest {
  protected:
    LegacyAnimationTest() {
        // Both clips drive the same channel, so the hips' x shows what plays: Slide moves 4 units
        // per second, while Spin stays at 10.
        slide = lineClip("Slide", 1, false, "Hips", "localPosition.x", 0, 4);
        spin = lineClip("Spin", 1, true, "Hips", "localPosition.x", 10, 10);
        animation = character->addComponent<Animation>();
        animation->clip = slide;
        // Slide is both the default clip and a list entry, yet it counts once: getClipCount()
        // gives 2.
        animation->clips = {slide, spin};
    }
    AnimationClip* slide;
    AnimationClip* spin;
    Animation* animation;
};

TEST_F(LegacyAnimationTest, PlaysItsDefaultClipAutomaticallyAndStopsAtTheEndOfAOnceClip) {
    frames(2);  // started in the first frame, which already plays 0.25 s
    EXPECT_TRUE(animation->isPlaying("Slide"));
    EXPECT_FLOAT_EQ(hipsX(), 2);
    frames(2);
    // The last pose stays on the rig although the state has stopped and its time is back at 0.
    EXPECT_FLOAT_EQ(hipsX(), 4);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(animation->getState("Slide")->time, 0);
    EXPECT_EQ(animation->getClipCount(), 2);
}

TEST_F(LegacyAnimationTest, WrapModesDecidePastTheEnd) {
    animation->playAutomatically = false;
    struct Case {
        WrapMode mode;
        float x;
        bool playing;
    } cases[] = {{WrapMode::Loop, 2, true}, {WrapMode::PingPong, 2, true}, {WrapMode::ClampForever, 4, true}};
    for (const Case& c : cases) {
        AnimationState* s = animation->getState("Slide");
        s->wrapMode = c.mode;
        // The state is still playing from the previous case and play() would not rewind it, so the
        // time is reset by hand.
        s->time = 0;
        animation->play("Slide");
        // At 1.5 s, Loop wraps to 0.5 s and PingPong runs back to 0.5 s, both x = 2; ClampForever
        // holds 4.
        animation->step(1.5f);
        EXPECT_FLOAT_EQ(hipsX(), c.x) << int(c.mode);
        EXPECT_EQ(animation->isPlaying("Slide"), c.playing) << int(c.mode);
    }
    // A state left at Default takes the component's wrap mode, so this once-only clip now loops.
    animation->getState("Slide")->wrapMode = WrapMode::Default;
    animation->wrapMode = WrapMode::Loop;
    animation->play("Slide");
    animation->step(1.f);
    EXPECT_TRUE(animation->isPlaying("Slide"));
}

TEST_F(LegacyAnimationTest, SpeedAndPlayingWhatPlaysAlready) {
    animation->playAutomatically = false;
    animation->play("Slide");
    animation->getState("Slide")->speed = 2;
    animation->step(0.25f);
    animation->play("Slide");  // no rewind
    // A zero step advances nothing but still writes the pose: 0.25 s at speed 2 is 0.5 s, so x =
    // 2.
    animation->step(0);
    EXPECT_FLOAT_EQ(hipsX(), 2);
    EXPECT_FLOAT_EQ(animation->getState("Slide")->normalizedTime(), 0.5f);
    EXPECT_FALSE(animation->play("Missing"));
}

TEST_F(LegacyAnimationTest, CrossFadeBlendsAndStopsTheOldState) {
    animation->playAutomatically = false;
    animation->play("Slide");
    animation->crossFade("Spin", 0.5f);
    animation->step(0.25f);  // slide at 1 with weight 0.5, spin 10 with 0.5
    EXPECT_FLOAT_EQ(hipsX(), 5.5f);
    animation->step(0.25f);
    EXPECT_FALSE(animation->isPlaying("Slide"));
    EXPECT_TRUE(animation->isPlaying("Spin"));
    EXPECT_FLOAT_EQ(hipsX(), 10);
    animation->stop();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(LegacyAnimationTest, AddedAndRemovedClips) {
    animation->playAutomatically = false;
    // The same clip under a second name becomes a separate third state.
    animation->addClip(spin, "Twirl");
    EXPECT_EQ(animation->getClipCount(), 3);
    ASSERT_NE((*animation)["Twirl"], nullptr);
    animation->removeClip("Twirl");
    EXPECT_EQ((*animation)["Twirl"], nullptr);
}

}  // namespace
}  // namespace engine::testing
