/*
 * Checks how an animation clip stores curves by bone path and property name, works out its length
 * and local time, and poses a character when sampled. The tests build small clips from linear or
 * constant curves, so the expected pose at a given time can be worked out by hand. The bones and
 * the captured log come from the shared animation fixture.
 */
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include "tests/engine/animation/animation_fixture.h"

namespace engine::testing {
namespace {

using AnimationClipTest = AnimationTest;

TEST_F(AnimationClipTest, LengthComesFromTheLastKeyUnlessSet) {
    AnimationClip clip("c");
    clip.setCurve("Hips", "localPosition.x", AnimationCurve::linear(0, 0, 2, 1));
    clip.setCurve("Hips/Spine", "localScale.y", AnimationCurve::linear(0, 1, 3, 2));
    EXPECT_FLOAT_EQ(clip.length(), 3);
    EXPECT_FLOAT_EQ(clip.averageDuration(), 3);
    // A set length replaces the one derived from the keys; a negative value drops it again, so the
    // longest curve's 3 s returns.
    clip.setLength(5);
    EXPECT_FLOAT_EQ(clip.length(), 5);
    clip.setLength(-1);
    EXPECT_FLOAT_EQ(clip.length(), 3);
}

TEST_F(AnimationClipTest, LoopingClipsWrapTimeAndOthersHoldTheirEnds) {
    AnimationClip clip("c");
    clip.setCurve("", "localPosition.x", AnimationCurve::linear(0, 0, 2, 2));
    EXPECT_FLOAT_EQ(clip.localTime(3), 2);
    EXPECT_FLOAT_EQ(clip.localTime(-1), 0);
    clip.setLooping(true);
    // With a length of 2, time 3 wraps to 1 and -0.5 wraps to 1.5. A NaN time must give 0 rather
    // than spread into the pose.
    EXPECT_FLOAT_EQ(clip.localTime(3), 1);
    EXPECT_FLOAT_EQ(clip.localTime(-0.5f), 1.5f);
    EXPECT_FLOAT_EQ(clip.localTime(std::nanf("")), 0);
}

TEST_F(AnimationClipTest, SamplingPosesBonesByPathAndLeavesUnanimatedPartsAlone) {
    spine->transform().setLocalPosition({5, 6, 7});
    AnimationClip clip("c");
    clip.setCurve("Hips/Spine", "localPosition.y", AnimationCurve::linear(0, 0, 1, 2));
    clip.setCurve("Hips/Spine/Arm", "localEulerAngles.y", AnimationCurve::linear(0, 0, 1, 90));
    clip.setCurve("Hips", "localScale.x", AnimationCurve::constant(0, 1, 3));
    // No bone has this path; sampling must skip the curve and still pose the others.
    clip.setCurve("Missing/Bone", "localPosition.x", AnimationCurve::constant(0, 1, 9));
    clip.sampleAnimation(*character, 0.5f);
    EXPECT_EQ(spine->transform().localPosition(), Vector3(5, 1, 7));  // only y is animated
    EXPECT_EQ(arm->transform().localRotation(), Quaternion::euler(0, 45, 0));
    EXPECT_EQ(hips->transform().localScale(), Vector3(3, 1, 1));
    EXPECT_EQ(hips->transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(AnimationClipTest, QuaternionCurvesAreNormalised) {
    AnimationClip clip("c");
    const Quaternion a = Quaternion::identity(), b = Quaternion::euler(0, 90, 0);
    clip.setCurve("Hips", "localRotation.x", AnimationCurve::linear(0, a.x, 1, b.x));
    clip.setCurve("Hips", "localRotation.y", AnimationCurve::linear(0, a.y, 1, b.y));
    clip.setCurve("Hips", "localRotation.z", AnimationCurve::linear(0, a.z, 1, b.z));
    clip.setCurve("Hips", "localRotation.w", AnimationCurve::linear(0, a.w, 1, b.w));
    // Halfway, the plain component average is about y 0.354 and w 0.854, whose length is only
    // 0.924. Dividing by that length gives y 0.383 and w 0.924, a true 45 degree turn.
    clip.sampleAnimation(*character, 0.5f);
    const Quaternion q = hips->transform().localRotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.f, 1e-5f);
    EXPECT_EQ(q, Quaternion::euler(0, 45, 0));
}

TEST_F(AnimationClipTest, UnknownPropertiesAreReportedOnceAndIgnored) {
    AnimationClip clip("wave");
    clip.setCurve("Hips", "localPosition.x", AnimationCurve::linear(0, 0, 1, 1));
    clip.setCurve("Hips", "color.r", AnimationCurve::linear(0, 0, 1, 1));
    EXPECT_EQ(clip.tracks().size(), 1u);
    clip.sampleAnimation(*character, 1);
    // Sampling twice shows that the message is not repeated for each sample.
    clip.sampleAnimation(*character, 0.5f);
    EXPECT_EQ(log.count("Animation clip \"wave\": unknown property \"color.r\""), 1u);
    EXPECT_FLOAT_EQ(hipsX(), 0.5f);
}

TEST_F(AnimationClipTest, RemovingACurveAndChangingOneBumpsTheVersion) {
    AnimationClip clip("c");
    const uint32_t v0 = clip.version();
    clip.setCurve("Hips", "localPosition.x", AnimationCurve::linear(0, 0, 1, 1));
    EXPECT_GT(clip.version(), v0);
    EXPECT_EQ(clip.rootTrack(), -1);
    clip.setCurve("", "localPosition.z", AnimationCurve::linear(0, 0, 1, 1));
    EXPECT_EQ(clip.rootTrack(), 1);
    // Setting an empty curve removes the track. The root track, the one with the empty path, then
    // moves from index 1 to 0, so an index kept from before a change can be stale.
    clip.setCurve("Hips", "localPosition.x", AnimationCurve());
    EXPECT_EQ(clip.curves().size(), 1u);
    EXPECT_EQ(clip.rootTrack(), 0);
}

}  // namespace
}  // namespace engine::testing
