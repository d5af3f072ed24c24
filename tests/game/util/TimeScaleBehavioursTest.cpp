/*
 * Runs the time scale components in a live engine and checks the global time scale they write. A
 * test adds a component, calls it or lets frames pass, then reads the scale back. Because that
 * scale is shared, tests also write it directly to set a starting value or to act as a competing
 * writer. Disabling or destroying a component is expected to put it back to exactly 1.
 */
#include "game/util/TimeScaleBehaviours.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/time/time.h"

namespace {

// A power of two is exact in binary floating point, so summed frame times carry no rounding error;
// seconds(1) is exactly 64 frames.
constexpr float kFrame = 1.f / 64.f;

class TimeScaleBehavioursTest : public ::testing::Test {
  protected:
    void frames(int count) { engine.runFrames(count, kFrame); }
    // Frames of real time.
    void seconds(float s) { frames(int(s / kFrame + 0.5f)); }
    float scale() const { return engine::Time::timeScale(); }
    template <class T>
    T* add(bool active = true) {
        // Built inactive so that a caller passing false can set fields before the component is
        // first enabled.
        engine::GameObject* object = engine::GameObject::createInactive("TimeScale");
        T* component = object->addComponent<T>();
        if (active) object->setActive(true);
        return component;
    }

    // Declared before the engine, so it is constructed first and still exists while the engine is
    // torn down.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(TimeScaleBehavioursTest, SetTimeScaleSlowsDownOverScaledTimeAndDisablingLeavesExactlyOne) {
    auto* slow = add<SetTimeScale>(false);
    slow->fromTimeScale = 1;
    slow->toTimeScale = 0.2f;
    slow->duration = 1;
    // A value other than 1, so that reading 1 after activation proves the start value was written.
    engine::Time::setTimeScale(3);
    slow->gameObject().setActive(true);
    EXPECT_FLOAT_EQ(scale(), 1) << "the start value at once";
    // The falling scale shortens each scaled step, so 64 real frames add up to less than the
    // tween's 1 s and it has not yet reached 0.2.
    seconds(1);
    EXPECT_GT(scale(), 0.2f) << "the tween's own pace slows with what it writes";
    EXPECT_LT(scale(), 1);
    slow->gameObject().setActive(false);
    EXPECT_EQ(scale(), 1.f);
    // A tween that survived the disabling would write the scale again during these frames.
    seconds(1);
    EXPECT_EQ(scale(), 1.f) << "the tween was killed";
}

TEST_F(TimeScaleBehavioursTest, TimeScaleControllerKeepsItsRangeAndUndoesOtherWriters) {
    auto* controller = add<TimeScaleController>();
    controller->addTimeScale(5);
    EXPECT_FLOAT_EQ(controller->timeScale, 2) << "never above the maximum";
    controller->addTimeScale(-5);
    EXPECT_FLOAT_EQ(controller->timeScale, 1) << "never below the minimum";

    // Goes from 1 to the maximum 2; a single frame of decay still leaves more than 1.9.
    controller->addTimeScale(1);
    frames(1);
    EXPECT_GT(scale(), 1.9f);
    engine::Time::setTimeScale(0.5f);
    frames(1);
    EXPECT_GT(scale(), 1.8f) << "another writer is undone in the next frame";
    // The scale stays at 1 or above here, so two real seconds cover at least two scaled ones.
    seconds(2);
    EXPECT_FLOAT_EQ(scale(), 1) << "decayed back within two scaled seconds";

    // No frame runs between this write and the disabling, so the 1 read below can come only from
    // the disabling.
    engine::Time::setTimeScale(0.3f);
    controller->gameObject().setActive(false);
    EXPECT_EQ(scale(), 1.f);
}

TEST_F(TimeScaleBehavioursTest, TimeScaleControllerEnabledInAPausedGameRestoresNormalSpeedInItsFirstFrame) {
    // At scale 0 no scaled time passes, so the recovery cannot depend on a scaled duration running
    // out.
    engine::Time::setTimeScale(0);
    add<TimeScaleController>();
    frames(1);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(TimeScaleBehavioursTest, FastForwardRaisesOnlyBelowThreeAndDecaysBackToOne) {
    struct Case {
        const char* name;
        float before;
        float after;
    };
    // The limit applies to the value before the raise, not after it: 2.9 is below three and goes
    // to 3.9, while 3.5 stays.
    const Case cases[] = {
        {"at 2.5", 2.5f, 3.5f}, {"at 2.9", 2.9f, 3.9f}, {"at 3.5", 3.5f, 3.5f}, {"at 1", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* fast = add<FastForwardTimeBriefly>(false);
        // Turned off so that the explicit call below is the only raise.
        fast->fastForwardOnStart = false;
        fast->gameObject().setActive(true);
        engine::Time::setTimeScale(c.before);
        fast->fastForward();
        EXPECT_FLOAT_EQ(scale(), c.after);
        // A decay tween exists only if the call really raised the scale.
        EXPECT_EQ(bool(fast->timeScaleTween), c.after != c.before);
        engine::destroy(&fast->gameObject());
        frames(1);
        EXPECT_EQ(scale(), 1.f) << "disabling puts normal speed back";
    }
}

TEST_F(TimeScaleBehavioursTest, ASecondFastForwardAtThreeAndAHalfLeavesTheDecayRunning) {
    auto* fast = add<FastForwardTimeBriefly>(false);
    fast->fastForwardOnStart = false;
    fast->gameObject().setActive(true);
    // The first call raises 2.5 to 3.5, and four frames of decay leave the scale high enough for
    // the second call to do nothing.
    engine::Time::setTimeScale(2.5f);
    fast->fastForward();
    frames(4);
    const float elapsed = fast->timeScaleTween.elapsed();
    EXPECT_GT(elapsed, 0);
    fast->fastForward();
    EXPECT_FLOAT_EQ(fast->timeScaleTween.elapsed(), elapsed) << "not restarted";
    seconds(3);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(TimeScaleBehavioursTest, FastForwardRunsAtStartAndItsAddStepStopsAtTwoAndAHalf) {
    add<FastForwardTimeBriefly>();
    frames(1);
    EXPECT_GT(scale(), 1.9f);

    // This component is never activated: its add step works directly on the global scale. The
    // limit is exclusive, so 2.4 gains 1 and 2.5 does not.
    auto* fast = add<FastForwardTimeBriefly>(false);
    fast->fastForwardOnStart = false;
    engine::Time::setTimeScale(2.4f);
    fast->addTimeScale(1);
    EXPECT_FLOAT_EQ(scale(), 3.4f);
    engine::Time::setTimeScale(2.5f);
    fast->addTimeScale(1);
    EXPECT_FLOAT_EQ(scale(), 2.5f);
}

TEST_F(TimeScaleBehavioursTest, RescueCanvasLivesOnlyWhileTheGameIsSlowed) {
    // The component removes itself, so it is watched through a handle, which turns false then,
    // instead of a raw pointer that would dangle.
    engine::Handle<TimeScaleRescueCanvas> atNormal(add<TimeScaleRescueCanvas>());
    frames(1);
    EXPECT_FALSE(atNormal) << "gone in its first frame at time scale 1";

    engine::Time::setTimeScale(0.5f);
    engine::Handle<TimeScaleRescueCanvas> slowed(add<TimeScaleRescueCanvas>());
    frames(3);
    ASSERT_TRUE(slowed);
    slowed->restoreTimeScale();
    EXPECT_TRUE(log.contains("Restoring time scale"));
    EXPECT_FLOAT_EQ(scale(), 1);
    // The scale is restored at once, but the component goes only in the next frame, when it sees
    // normal speed.
    frames(1);
    EXPECT_FALSE(slowed);
}

}  // namespace
