// The window and speed triggers and the guide-point progress listener.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/guidepoints/GuidePointProgressListener.h"
#include "game/guidepoints/ProgressProviderTrigger.h"
#include "game/guidepoints/ProgressSpeedTrigger.h"
#include "tests/game/guidepoints/GuidePointScene.h"
#include "tests/game/guidepoints/ProgressTestProviders.h"

namespace {

using gametest::FixedProgress;

constexpr float kDt = 1.f / 60.f;

// Sets up a trigger of type T with a provider and records each state it tells together with the
// engine time of the call. An Engine must exist first, because the constructor creates game
// objects.
template <class T>
struct Watched {
    FixedProgress* provider = nullptr;
    T* trigger = nullptr;
    std::vector<bool> told;
    std::vector<float> toldAt;

    Watched() {
        provider = engine::GameObject::create("Provider")->addComponent<FixedProgress>();
        trigger = engine::GameObject::create("Trigger")->addComponent<T>();
        trigger->progressProvider = provider;
        // The callback holds the address of this Watched, so the object must stay where it was
        // built and not be copied or moved.
        trigger->listeners.addListener([this](bool b) {
            told.push_back(b);
            toldAt.push_back(engine::Time::time());
        });
        watched_ = trigger;
    }
    // The engine outlives a fixture's watch and disables the trigger as it goes: it must not reach the
    // records any more.
    ~Watched() {
        if (T* alive = watched_.get()) alive->listeners.removeAllListeners();
    }

  private:
    // A handle rather than the raw pointer, so that the destructor can ask whether the trigger
    // still exists before it touches it.
    engine::Handle<T> watched_;
};

TEST(ProgressProviderTriggerTest, IsInRangeWhileOneMinusTheValueLiesInTheHalfOpenWindow) {
    struct Case {
        float value;
        bool inside;
    };
    // The window for 1 - value runs from 0.5 up to, but not including, 0.75. Value 0.5 lies on the
    // lower bound and counts as inside, 0.26 gives 0.74 and is still inside, and 0.25 lies on the
    // upper bound and is out.
    const std::vector<Case> cases = {{0.9f, false},  {0.5f, true},  {0.3f, true}, {0.26f, true},
                                     {0.25f, false}, {0.1f, false}, {0.45f, true}};
    for (bool reverse : {false, true}) {
        engine::Engine engine;
        Watched<ProgressProviderTrigger> w;
        w.trigger->progress = 0.5f;
        w.trigger->progressRange = 0.25f;
        w.trigger->reverse = reverse;
        std::vector<bool> expectedTold;
        // A trigger begins out of range, so with reverse set the first value, 0.9, is already a
        // change to true.
        bool state = false;
        for (const Case& c : cases) {
            w.provider->value = c.value;
            engine.runFrames(1, kDt);
            const bool expected = c.inside != reverse;
            EXPECT_EQ(w.trigger->isInRange(), expected) << "value " << c.value << " reverse " << reverse;
            if (expected != state) expectedTold.push_back(expected);
            state = expected;
            // A frame without change tells nothing.
            engine.runFrames(1, kDt);
        }
        EXPECT_EQ(w.told, expectedTold) << "reverse " << reverse;
    }
}

TEST(ProgressProviderTriggerTest, WithTheDefaultsIsInRangeFromTheFirstChangeUntilTheValueReachesZero) {
    engine::Engine engine;
    Watched<ProgressProviderTrigger> w;
    w.provider->value = 0;
    engine.runFrames(2, kDt);
    EXPECT_FALSE(w.trigger->isInRange()) << "no change from the stored 0 yet";
    // 1 - value is 0, 0.5 and 0.99 here, within the default window; the value 0 below gives 1,
    // which is outside.
    for (float v : {1.f, 0.5f, 0.01f}) {
        w.provider->value = v;
        engine.runFrames(1, kDt);
        EXPECT_TRUE(w.trigger->isInRange()) << v;
    }
    w.provider->value = 0;
    engine.runFrames(1, kDt);
    EXPECT_FALSE(w.trigger->isInRange());
    EXPECT_EQ(w.told, (std::vector<bool>{true, false}));
}

// Speed trigger at 0.05 per tenth of a second; the progress moves by `perFrame` each frame.
class ProgressSpeedTriggerTest : public ::testing::Test {
  protected:
    ProgressSpeedTriggerTest() { w.trigger->maxProgressPerTenthOfSecond = 0.05f; }
    // Lowers the progress before each frame. Adding 0.5 rounds to the nearest frame count, so 0.15
    // s is 9 frames even if the quotient falls just short of 9. The value is not clamped and goes
    // below 0 in the longer runs.
    void run(float seconds, float perFrame) {
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) {
            w.provider->value -= perFrame;
            engine.runFrames(1, kDt);
        }
    }
    // Fast by a change of 0.1 in one tick, after a first slow tick that gives the comparison a base.
    void switchOn() {
        run(0.15f, 0.001f);  // the first tick comes 0.1 s after the start, one frame in
        // The slow frames move 0.006 in a tick of six frames, far below the limit of 0.05; this
        // single drop of 0.1 is twice the limit.
        w.provider->value -= 0.1f;
        run(0.1f, 0);
        ASSERT_TRUE(w.trigger->isInRange());
    }

    // Must be declared before w, which creates its objects in this engine and detaches its
    // callback while the engine is still alive.
    engine::Engine engine;
    Watched<ProgressSpeedTrigger> w;
};

TEST_F(ProgressSpeedTriggerTest, AFastChangeSwitchesOnAtOnceAndStoppingSwitchesOff075sAfterTheFirstSlowTick) {
    switchOn();
    run(2, 0);
    ASSERT_EQ(w.told, (std::vector<bool>{true, false}));
    // Ticks come every 0.1 s: the first slow one follows the switching-on tick.
    EXPECT_NEAR(w.toldAt[1] - w.toldAt[0], 0.1f + ProgressSpeedTrigger::kSwitchOffDelaySeconds, 2 * kDt);
}

TEST_F(ProgressSpeedTriggerTest, FastAgainWithinTheDelayKeepsItInRangeWhileTheProgressStaysFast) {
    switchOn();
    run(0.2f, 0);      // two slow ticks
    // The fast stretch outlasts the switch-off delay, so a switch-off left over from the slow
    // ticks would fire within it and show up in told.
    run(1.5f, 0.02f);  // 0.12 per tick, well above the limit
    EXPECT_TRUE(w.trigger->isInRange());
    EXPECT_EQ(w.told, (std::vector<bool>{true})) << "no earlier switch-off fired";
    run(1, 0);
    EXPECT_FALSE(w.trigger->isInRange());
}

TEST_F(ProgressSpeedTriggerTest, DisablingSwitchesItOffAndCancelsThePendingSwitchOff) {
    switchOn();
    run(0.1f, 0);
    // The state must drop at once, with no frame run in between.
    w.trigger->setEnabled(false);
    EXPECT_FALSE(w.trigger->isInRange());
    w.trigger->setEnabled(true);
    run(0.15f, 0.001f);
    w.provider->value -= 0.1f;
    run(0.1f, 0);
    EXPECT_TRUE(w.trigger->isInRange()) << "the tick chain survives disabling";
    run(0.3f, 0.02f);
    EXPECT_TRUE(w.trigger->isInRange()) << "the switch-off scheduled before disabling was cancelled";
}

class FixedGuidePoint : public GuidePoint {
    PP_TYPE_INLINE(FixedGuidePoint, GuidePoint)
  public:
    float value = 1;
    float getProgress() override { return value; }
};

class GuidePointProgressListenerTest : public gametest::GuidePointScene {
  protected:
    // point has to be set before this is called, since its current value is copied into the
    // listener. heard is held by reference and must outlive the listener's calls.
    GuidePointProgressListener* addListener(bool clamp, bool waitForEndOfFrame, std::vector<float>& heard) {
        auto* listener = engine::GameObject::create("Listener")->addComponent<GuidePointProgressListener>();
        listener->guidePoint = point;
        listener->reverseProgress = true;
        listener->progressBase = 0.2f;
        listener->progressScale = 2;
        listener->clampValues = clamp;
        listener->waitForEndOfFrame = waitForEndOfFrame;
        listener->listeners.addListener([&heard](float v) { heard.push_back(v); });
        return listener;
    }
    FixedGuidePoint* point = nullptr;
};

TEST_F(GuidePointProgressListenerTest, ReportsTheReshapedProgressOnChangesAndNeverWithoutTheEndOfFrameWait) {
    point = addGuidePoint<FixedGuidePoint>({0, 0, 0});
    startLevel();
    std::vector<float> clamped, unclamped, never;
    addListener(true, true, clamped);
    addListener(false, true, unclamped);
    addListener(true, false, never);
    // 0.6 becomes 0.2 + 2 * (1 - 0.6) = 1 and 0.4 becomes 1.4, which clamping cuts to 1. The
    // repeated values must tell nothing.
    for (float v : {0.6f, 0.6f, 0.4f, 0.4f}) {
        point->value = v;
        frames(1);
    }
    ASSERT_EQ(clamped.size(), 2u);
    EXPECT_FLOAT_EQ(clamped[0], 1.0f);
    EXPECT_FLOAT_EQ(clamped[1], 1.0f);
    ASSERT_EQ(unclamped.size(), 2u);
    EXPECT_FLOAT_EQ(unclamped[1], 1.4f);
    EXPECT_TRUE(never.empty());
}

}  // namespace
