/*
 * These tests cover components that move an animator's clip time by explicit steps in place of
 * normal playback. An EvaluationRecorder on the character notes the clip time at each evaluation,
 * which shows how a jump was divided as well as where it ended. Clip lengths of 3 s and 2 s turn
 * normalized values into seconds. The finish tests need step() instead of frames(), because step()
 * keeps the counter that the finish listener writes down.
 */
#include "game/characters/animation/ManualAnimationStepping.h"

#include <gtest/gtest.h>

#include "tests/game/characters/animation/AnimatorTestSupport.h"

namespace {

class ManualAnimationSteppingTest : public animtest::AnimatorTest {
  protected:
    ManualAnimationSteppingTest() : AnimatorTest({{"Reach", 3, false}, {"Walk", 2, false}}) {}
    // targetTime is a position in the clip and duration is the game time taken to reach it, so
    // their quotient is the playback rate. The listener stores the frame number, which lets tests
    // check both how often and when it was called.
    ManualAnimationUpdater* updater(float targetTime, float duration) {
        auto* u = character->addComponent<ManualAnimationUpdater>();
        u->animator = animator;
        u->targetTime = targetTime;
        u->duration = duration;
        u->finishListeners.addListener([this] { finishFrames.push_back(frame); });
        return u;
    }
    // Steps frame by frame, counting them.
    void step(int n) {
        // The counter goes up before the frame runs, so a listener called inside that frame
        // records its own number.
        for (int i = 0; i < n; ++i) {
            ++frame;
            frames(1);
        }
    }
    int frame = 0;
    std::vector<int> finishFrames;
};

TEST_F(ManualAnimationSteppingTest, AnUpdaterPlaysItsTargetOverItsDurationAndFinishesOnce) {
    animator->setEnabled(false);  // held by the level; the updater keeps it so
    ManualAnimationUpdater* u = updater(2, 4);
    u->animateInUpdate = true;
    int finishedAt = -1;
    // The limit of 100 frames, or 5 s, keeps the test from hanging if the updater never finishes.
    // A target of 2 s over 4 s means a rate of 0.5, so the end is due around frame 80, and the
    // tolerance allows one frame more.
    for (int i = 0; i < 100 && finishedAt < 0; ++i) {
        step(1);
        if (u->finished) finishedAt = frame;
    }
    ASSERT_GT(finishedAt, 0);
    EXPECT_NEAR(finishedAt * 0.05f, 4, 0.06f) << "the 2 s pose is reached after 4 s";
    EXPECT_FLOAT_EQ(u->timeMultipier, 0.5f);
    EXPECT_FLOAT_EQ(u->accumnulatedTime, 2);
    EXPECT_NEAR(clipTime(), 2, 1e-4f);
    EXPECT_TRUE(finishFrames.empty()) << "the listeners wait a frame";
    step(10);
    EXPECT_EQ(finishFrames, std::vector<int>{finishedAt + 1});
    EXPECT_NEAR(clipTime(), 2, 1e-4f) << "nothing moves once finished";
    EXPECT_FALSE(animator->enabled());
}

TEST_F(ManualAnimationSteppingTest, SetTimeIsCutAtTheTargetAndAZeroDurationFinishesAtOnce) {
    ManualAnimationUpdater* u = updater(2, 4);
    auto* recorder = character->addComponent<animtest::EvaluationRecorder>();
    u->setTime(1.5f);
    // The record is cleared so that it holds just the next call. Asking for 10 s is cut to the
    // target of 2 s, which leaves a single evaluation at clip time 2.
    recorder->times.clear();
    u->setTime(10);
    ASSERT_EQ(recorder->times.size(), 1u);
    EXPECT_NEAR(recorder->times[0], 2, 1e-4f) << "a step of 0.5 s from 1.5 s";
    EXPECT_TRUE(u->finished);
    u->setTime(1);
    EXPECT_EQ(recorder->times.size(), 1u) << "ignored once finished";

    // No rate can be derived from a duration of 0, so the updater must go straight to its target.
    // The three frames also give both updaters time to call their listeners, which wait one frame
    // after finishing.
    ManualAnimationUpdater* instant = updater(2, 0);
    step(3);
    EXPECT_TRUE(instant->finished);
    EXPECT_FLOAT_EQ(instant->accumnulatedTime, 2);
    EXPECT_EQ(finishFrames.size(), 2u) << "both have raised their listeners once";
}

TEST_F(ManualAnimationSteppingTest, ANormalizedStepGoesInSlicesOfFiftyMilliseconds) {
    auto* u = character->addComponent<NormalizedManualAnimationUpdater>();
    u->animator = animator;
    u->animationName = "Walk";
    animator->play("Walk", 0, 0);
    // One frame lets the updater pick up the length of Walk. Without that 2 s value it could not
    // turn normalized time into seconds.
    frames(1);
    ASSERT_FLOAT_EQ(u->duration, 2);
    // This first call sets the starting point before the recorder exists. The next one goes from
    // 0.1 to 0.4, so 0.3 * 2 s = 0.6 s are stepped, in 12 slices of 0.05 s.
    u->setTime(0.1f);
    auto* recorder = character->addComponent<animtest::EvaluationRecorder>();
    const float start = clipTime();
    u->setTime(0.4f);
    const std::vector<float> steps = recorder->steps(start);
    ASSERT_EQ(steps.size(), 12u) << "0.6 s in slices of 0.05 s";
    for (float s : steps)
        EXPECT_NEAR(s, 0.05f, 1e-4f);
    EXPECT_NEAR(clipTime() - start, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->speed, 0) << "frozen between calls";

    recorder->times.clear();
    u->setTime(0.2f);
    EXPECT_TRUE(recorder->times.empty()) << "going back steps nothing";
}

// The advance is given in seconds of the clip, and evaluations is how many separate steps it is
// expected to take.
struct AdvanceCase {
    const char* name;
    const char* animationName;
    bool interpolate;
    float advanced;  // seconds
    size_t evaluations;
};

class ManuallyAdvanceTest : public ManualAnimationSteppingTest,
                            public ::testing::WithParamInterface<AdvanceCase> {};

// Everything happens on activation, with no frame run in between. Half of the 3 s Reach is 1.5 s,
// taken as one evaluation or as 15 slices of 0.1 s. For a name that is not found the length stays
// at 1 s, so the clip that is playing advances by 0.5 s in 5 slices and one message is logged.
TEST_P(ManuallyAdvanceTest, HalfTheClipIsAdvancedAtOnceOrInTenthsOfASecond) {
    const AdvanceCase& c = GetParam();
    auto* recorder = character->addComponent<animtest::EvaluationRecorder>();
    const float start = clipTime();
    engine::GameObject* holder = engine::GameObject::createInactive("Advance");
    auto* advance = holder->addComponent<ManuallyAdvanceAnimation>();
    advance->animator = animator;
    advance->animationName = c.animationName;
    advance->normalized = true;
    advance->time = 0.5f;
    advance->interpolateTime = c.interpolate;
    holder->setActive(true);
    EXPECT_NEAR(clipTime() - start, c.advanced, 1e-4f);
    EXPECT_EQ(recorder->times.size(), c.evaluations);
    if (c.interpolate) {
        for (float s : recorder->steps(start))
            EXPECT_LE(s, ManuallyAdvanceAnimation::kSliceSeconds + 1e-5f);
    }
    const std::string missing =
        "Animation not found when trying to get duration for manually advancing animation: " +
        std::string(c.animationName);
    EXPECT_EQ(log.count(missing), std::string(c.animationName) == "Dance" ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ManuallyAdvanceTest,
                         ::testing::Values(AdvanceCase{"AtOnce", "Reach", false, 1.5f, 1},
                                           AdvanceCase{"InSlices", "Reach", true, 1.5f, 15},
                                           AdvanceCase{"MissingClipKeepsOneSecond", "Dance", true, 0.5f, 5}),
                         [](const ::testing::TestParamInfo<AdvanceCase>& info) { return info.param.name; });

TEST_F(ManualAnimationSteppingTest, TimeSettersHoldTheClipFrozenAndIgnoringRootMotionKeepsTheBodyStill) {
    auto* clipTimeSetter = character->addComponent<SetAnimatorClipTime>();
    clipTimeSetter->animator = animator;
    clipTimeSetter->clip = clip("Walk");
    clipTimeSetter->time = 0.25f;
    frames(2);
    EXPECT_TRUE(plays("Walk"));
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->speed, 0);

    auto* timeSetter = character->addComponent<SetAnimatorTime>();
    timeSetter->animator = animator;
    timeSetter->animationName = "Reach";
    timeSetter->scale = 0.5f;
    // The normalized time is multiplied by the scale before it is applied: 0.8 * 0.5 = 0.4.
    timeSetter->setTime(0.8f);
    EXPECT_TRUE(plays("Reach"));
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);

    // The clips move the root's child only; a curve on the root itself is root motion.
    engine::AnimationClip* slide = clip("Reach");
    slide->setCurve("", "localPosition.x", engine::AnimationCurve::linear(0, 0, 3, 3));
    // The curve was added to a clip the animator already uses, so the animator is bound again to
    // take the new root curve into account.
    animator->rebind();
    character->addComponent<IgnoreAnimationRootMotion>();
    animator->speed = 1;
    frames(10);
    EXPECT_FLOAT_EQ(character->transform().position().x, 0) << "root motion is ignored";
}

TEST_F(ManualAnimationSteppingTest, ManualRootMotionCarriesTheContainerWithTheAnimatedRoot) {
    engine::GameObject* container = engine::GameObject::create("Container");
    // The character keeps its local pose under the container, so any later change in its own x
    // would come from the root curve.
    character->transform().setParent(&container->transform(), false);
    clip("Reach")->setCurve("", "localPosition.x", engine::AnimationCurve::linear(0, 0, 3, 3));
    animator->rebind();
    auto* handler = character->addComponent<ManualRootMotion>();
    handler->animator = animator;
    frames(20);  // 1 s of a root moving 1 unit a second
    // The curve moves 1 unit a second for 20 frames of 0.05 s. The tolerance of 0.051 allows one
    // frame more or less, and the local position of 0 shows that the motion was passed on to the
    // container and not applied twice.
    EXPECT_NEAR(container->transform().position().x, 1, 0.051f);
    EXPECT_FLOAT_EQ(character->transform().localPosition().x, 0)
        << "the animated object itself stays in place";
}

}  // namespace
