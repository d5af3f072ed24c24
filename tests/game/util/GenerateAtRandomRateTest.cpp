/*
 * Tests a component that calls generate() on the behaviours of a target object, with a random
 * pause between calls. Recorders on the target note the game time of their calls, and the tests
 * run the engine for some simulated seconds and then judge the number and spacing of those times.
 * The component's count is checked too, since it is used up while running and its start value
 * selects between a limited and an endless run.
 */
#include "game/util/GenerateAtRandomRate.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/random/rand.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/util/Generatable.h"

namespace {

// Records the game time of each generate() call.
class GenerationRecorder : public engine::Behaviour, public Generatable {
    PP_TYPE_INLINE(GenerationRecorder, engine::Behaviour)
  public:
    std::vector<float> times;
    void generate() override { times.push_back(engine::Time::time()); }
};

class GenerateAtRandomRateTest : public ::testing::Test {
  protected:
    // A fixed seed makes each run draw the same pauses.
    GenerateAtRandomRateTest() { engine::Rand::initState(42); }

    // The fields are set before the caller runs the first frame, so the component starts with
    // them. Equal delays, as in {0.5, 0.5}, take the chance out of the pause.
    GenerateAtRandomRate* build(engine::GameObject* target, int count, float minDelay, float maxDelay) {
        auto* rate = engine::GameObject::create("Rate")->addComponent<GenerateAtRandomRate>();
        rate->target = target;
        rate->count = count;
        rate->rateDelayRange = {minDelay, maxDelay};
        return rate;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(GenerateAtRandomRateTest, CountThreeGeneratesAtStartThenTwiceAfterRandomPauses) {
    engine::GameObject* target = engine::GameObject::create("Target");
    auto* recorder = target->addComponent<GenerationRecorder>();
    auto* disabled = target->addComponent<GenerationRecorder>();
    disabled->setEnabled(false);
    GenerateAtRandomRate* rate = build(target, 3, 1, 2);
    engine.runSeconds(10, 0.02f);
    ASSERT_EQ(recorder->times.size(), 3u);
    EXPECT_EQ(disabled->times.size(), 3u) << "disabled behaviours generate too";
    const float start = recorder->times[0];
    EXPECT_LT(start, 0.05f);
    for (size_t k = 1; k < 3; ++k) {
        // A pause can only end on a frame, so it may be off by one frame of 0.02 s. The bounds
        // allow 0.021 to leave room for rounding.
        const float pause = recorder->times[k] - recorder->times[k - 1];
        EXPECT_GE(pause, 1.0f - 0.021f);
        EXPECT_LE(pause, 2.0f + 0.021f);
    }
    // Two pauses of 1 to 2 s each put the third call 2 to 4 s after the first.
    EXPECT_GE(recorder->times[2] - start, 2.0f - 0.05f);
    EXPECT_LE(recorder->times[2] - start, 4.0f + 0.05f);
    EXPECT_EQ(rate->count, 0);
}

TEST_F(GenerateAtRandomRateTest, CountsZeroAndMinusOne) {
    engine::GameObject* target = engine::GameObject::create("Target");
    auto* recorder = target->addComponent<GenerationRecorder>();
    GenerateAtRandomRate* once = build(target, 0, 0.5f, 0.5f);
    engine.runSeconds(3, 0.02f);
    EXPECT_EQ(recorder->times.size(), 1u);
    EXPECT_EQ(once->count, -1);

    // The recorder is used again for the endless run, so its old times and the old component have
    // to go first.
    recorder->times.clear();
    engine::destroy(&once->gameObject());
    build(target, -1, 0.5f, 0.5f);
    // The extra 0.01 s lets the run include the call due at 5 s: ten pauses of 0.5 s plus the call
    // at the start make 11.
    engine.runSeconds(5.01f, 0.02f);
    EXPECT_EQ(recorder->times.size(), 11u) << "at 0, 0.5, ... 5 s";
}

TEST_F(GenerateAtRandomRateTest, ATargetWithoutGeneratablesKeepsRunningAndDoesNothing) {
    engine::GameObject* target = engine::GameObject::create("Plain");
    GenerateAtRandomRate* rate = build(target, 5, 0.1f, 0.2f);
    engine.runSeconds(0.5f, 0.02f);
    // The count still goes down although there is nothing to call, and nothing is logged about it.
    EXPECT_LT(rate->count, 5);
    EXPECT_GT(rate->count, 0);
    EXPECT_TRUE(log.texts().empty()) << ::testing::PrintToString(log.texts());
}

}  // namespace
