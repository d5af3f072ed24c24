/*
 * Feeds a ProgressListener from a provider whose value the tests set by hand, runs single frames
 * and compares what the subscribers were told with the expected values. The fixture wires the
 * provider to the listener and the listener to a vector, so a test sets the listener's fields,
 * changes the value and reads the vector. The cases cover change detection, easing, frame-time
 * scaling, the moments of the frame and disabling.
 */
#include "game/guidepoints/ProgressListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "game/core/ProgressProvider.h"

namespace {

class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 1;
    float getProgress() override { return value; }
};

class ProgressListenerTest : public ::testing::Test {
  protected:
    ProgressListenerTest() {
        provider = engine::GameObject::create("Provider")->addComponent<FixedProgress>();
        listener = engine::GameObject::create("Listener")->addComponent<ProgressListener>();
        listener->progressProvider = provider;
        listener->listeners.addListener([this](float v) { told.push_back(v); });
    }
    void frame() { engine.runFrames(1, kDt); }

    static constexpr float kDt = 1.f / 50.f;
    engine::Engine engine;
    FixedProgress* provider = nullptr;
    ProgressListener* listener = nullptr;
    std::vector<float> told;
};

TEST_F(ProgressListenerTest, TellsOffsetPlusScaledValueOnlyWhenTheProgressChanges) {
    listener->offset = 1;
    listener->multiplier = 2;
    // An offset of 1 and a multiplier of 2 turn 0.5 into 1 + 2 * 0.5 = 2 and 0.25 into 1.5; the
    // repeated values add no entry.
    for (float v : {0.5f, 0.5f, 0.25f, 0.25f}) {
        provider->value = v;
        frame();
    }
    EXPECT_EQ(told, (std::vector<float>{2, 1.5f}));
    // The stored progress is the raw reading, without the offset and the multiplier.
    EXPECT_FLOAT_EQ(listener->lastProgress, 0.25f);
}

TEST_F(ProgressListenerTest, EasesTheValueWhenTheEaseIsNotLinear) {
    listener->ease = engine::Ease::InQuad;
    provider->value = 0.5f;
    frame();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FLOAT_EQ(told[0], 0.25f);
}

TEST_F(ProgressListenerTest, ReportsOffsetPlusTheEasedValueTimesTheMultiplier) {
    listener->ease = engine::Ease::OutQuad;
    listener->offset = 0.5f;
    listener->multiplier = 4;
    for (float v : {0.5f, 0.5f, 1.f}) {
        provider->value = v;
        frame();
    }
    // Out-quad: 1 - (1 - t)^2, so 0.75 at a half.
    EXPECT_EQ(told, (std::vector<float>{0.5f + 0.75f * 4, 0.5f + 4}));
}

TEST_F(ProgressListenerTest, WithTimeScaleTheResultIsScaledByTheFrameTimeAndKept) {
    listener->applyTimeScale = true;
    provider->value = 0.5f;
    frame();
    ASSERT_EQ(told.size(), 1u);
    // 0.5 scaled by a frame of 0.02 s gives 0.01, and that product is what lastProgress holds.
    EXPECT_NEAR(told[0], 0.5f * kDt, 1e-6f);
    EXPECT_NEAR(listener->lastProgress, 0.5f * kDt, 1e-6f);
}

TEST_F(ProgressListenerTest, WithTimeScaleItReportsOnEveryTickThoughTheValueStandsStill) {
    listener->applyTimeScale = true;
    provider->value = 0.5f;
    for (int i = 0; i < 4; ++i)
        frame();
    // The kept result, not the value, is compared with the next reading.
    EXPECT_EQ(told.size(), 4u);
}

TEST_F(ProgressListenerTest, ReadsAtItsMomentOfTheFrameAndNeverWhileDisabled) {
    using Moment = CameraMultiTarget::UpdateType;
    // A fresh listener per moment, created inactive so that its moment is set before it is enabled.
    for (Moment moment : {Moment::Update, Moment::FixedUpdate, Moment::EndOfFrame, Moment::LateUpdate}) {
        engine::GameObject* object = engine::GameObject::createInactive("Timed");
        auto* timed = object->addComponent<ProgressListener>();
        timed->progressProvider = provider;
        timed->updateType = moment;
        std::vector<float> heard;
        // The fixture's own listener reads the same provider, but it writes to told, so heard gets
        // the calls of this one alone.
        timed->listeners.addListener([&heard](float v) { heard.push_back(v); });
        object->setActive(true);
        provider->value = 0.3f;
        frame();
        EXPECT_EQ(heard, (std::vector<float>{0.3f})) << "moment " << int(moment);
        timed->setEnabled(false);
        // Changed while disabled: this value must stay unheard now and be told once after the
        // listener is enabled again.
        provider->value = 0.6f;
        frame();
        EXPECT_EQ(heard.size(), 1u) << "disabled, moment " << int(moment);
        timed->setEnabled(true);
        frame();
        EXPECT_EQ(heard, (std::vector<float>{0.3f, 0.6f})) << "enabled again, moment " << int(moment);
        // heard lives for one round and the callback refers to it, so the listener has to go
        // before the round ends.
        engine::destroyImmediate(object);
    }
}

}  // namespace
