/*
 * Runs a screen transition through its whole life: the cover fades in, an action runs behind it,
 * the cover fades out and the object destroys itself. A probe records when the action starts and
 * ends, and a handle tells when the transition is gone. The tests step simulated time and compare
 * these moments with the configured durations. From the action's end to destruction they expect
 * the fade-out time plus 0.1 seconds.
 */
#include "game/ui/UITransition.h"

#include <gtest/gtest.h>

#include "engine/scene/handle.h"
#include "engine/time/time.h"
#include "tests/game/ui/TransitionProbe.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::ActionProbe;
using uitest::kFrame;

class UITransitionTest : public ::testing::Test {
  protected:
    UITransitionTest() {
        scene.addTemplate("tests/ui/cover", [](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            UITransition* transition = root.addComponent<UITransition>();
            transition->fadeIn = false;
            transition->color = {0.2f, 0.4f, 0.6f, 1.f};
            uitest::image(root, "Cover");
        });
    }

    // Durations are set before transition() is called, which is when a test starts the sequence.
    // The handle is kept because the returned reference dangles once the transition has destroyed
    // itself.
    UITransition& create(float in = 0.5f, float out = 0.5f) {
        UITransition* t = scene.instantiate("tests/ui/cover").getComponent<UITransition>();
        t->transitionInDuration = in;
        t->transitionOutDuration = out;
        handle = t;
        return *t;
    }
    engine::Image& cover(UITransition& t) {
        return *t.transform().find("Cover")->gameObject().getComponent<engine::Image>();
    }
    // Steps until the transition is gone; the game time of the frame that destroyed it.
    float timeOfDestruction() {
        scene.engine().runUntil([this] { return !handle; }, 2000, kFrame);
        return engine::Time::time();
    }

    // Members are destroyed in reverse order of declaration, so the scene goes first, while the
    // probe that its tasks point to still exists. Moving this below the scene would break that.
    ActionProbe probe;  // outlives the scene's tasks
    uitest::UiTestScene scene;
    engine::Handle<UITransition> handle;
};

TEST_F(UITransitionTest, CoversFadesInRunsTheActionWhileCoveredThenUncoversAndEnds) {
    UITransition& t = create();
    t.transition(uitest::probedAction(&probe, 1.0f));
    EXPECT_FLOAT_EQ(cover(t).alpha(), 0.f);
    EXPECT_FLOAT_EQ(cover(t).color().r, 0.2f);

    scene.seconds(0.25f);
    EXPECT_GT(cover(t).alpha(), 0.f);
    EXPECT_LT(cover(t).alpha(), 1.f);
    EXPECT_FALSE(probe.started);

    scene.seconds(0.25f);
    EXPECT_TRUE(probe.started) << "the action starts once the cover is up";
    EXPECT_NEAR(probe.startedAt, 0.5f, 1e-4f);
    // Time is now 1.25 s. The action began at 0.5 s and lasts 1 s, so it is still running.
    scene.seconds(0.75f);
    EXPECT_FLOAT_EQ(cover(t).alpha(), 1.f) << "covered while the action runs";

    scene.seconds(0.25f);
    ASSERT_TRUE(probe.ended);
    scene.seconds(0.25f);
    EXPECT_GT(cover(t).alpha(), 0.f);
    EXPECT_LT(cover(t).alpha(), 1.f);
    scene.seconds(0.25f);
    EXPECT_NEAR(cover(t).alpha(), 0.f, 1e-4f);

    // Past this call t must not be used. The expected gap is 0.5 s of fading plus 0.1 s, and
    // destruction may come up to one frame late.
    const float gone = timeOfDestruction();
    EXPECT_GE(gone - probe.endedAt, 0.6f - 1e-4f);
    EXPECT_LT(gone - probe.endedAt, 0.6f + kFrame);
}

TEST_F(UITransitionTest, WithoutACoverTimeTheScreenIsOpaqueInItsColourFromTheFirstFrame) {
    UITransition& t = create(0.f, 0.5f);
    t.transition(uitest::probedAction(&probe, 0.25f));
    // Read before any frame is stepped: with a zero cover time, transition() itself must make the
    // cover opaque.
    const engine::Color c = cover(t).color();
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 1.f);

    scene.frames(1);
    EXPECT_TRUE(probe.started) << "the action's task starts in the first frame";
    EXPECT_FLOAT_EQ(cover(t).alpha(), 1.f);

    const float gone = timeOfDestruction();
    ASSERT_TRUE(probe.ended);
    EXPECT_GE(gone - probe.endedAt, 0.6f - 1e-4f);
    EXPECT_LT(gone - probe.endedAt, 0.6f + kFrame);
}

TEST_F(UITransitionTest, AnActionThatNeverEndsLeavesTheScreenCovered) {
    UITransition& t = create(0.25f, 0.25f);
    t.transition(uitest::probedAction(&probe, -1));
    // Far longer than both fades together, so a cover that lifted on a timer would be gone by now.
    scene.seconds(5);
    ASSERT_TRUE(handle);
    EXPECT_FLOAT_EQ(cover(t).alpha(), 1.f);
}

TEST_F(UITransitionTest, AnEmptyActionUncoversAtOnce) {
    UITransition& t = create(0.25f, 0.25f);
    t.transition({});
    const float gone = timeOfDestruction();
    // Fade in, fade out and the extra 0.1 s add up to 0.6 s, measured from the scene's start at
    // time zero.
    EXPECT_NEAR(gone, 0.25f + 0.25f + 0.1f, kFrame);
}

TEST_F(UITransitionTest, HidingATransitionThatEndsItselfIsHarmless) {
    UITransition& t = create(0.25f, 0.25f);
    t.transition(uitest::probedAction(&probe, 0.25f));
    // The cover takes 0.25 s and the action another 0.25 s, so the transition is already ending
    // itself when the two extra hide calls arrive.
    scene.seconds(0.5f);
    ASSERT_TRUE(probe.ended);
    t.hideAndDestroy(0.05f);
    t.hideAndDestroy();
    timeOfDestruction();
    scene.seconds(1);
    EXPECT_FALSE(scene.log().containsLevel(engine::LogLevel::Error, ""));
    EXPECT_FALSE(scene.log().containsLevel(engine::LogLevel::Exception, ""));
}

TEST_F(UITransitionTest, ATransitionDoesNotStampAStartTime) {
    UITransition& t = create();
    scene.seconds(1);
    EXPECT_FLOAT_EQ(t.enabledTimestamp, 0.f);
}

}  // namespace
