/*
 * Checks small components that receive a value, change or split it and pass it on to listeners. A
 * shared helper creates an adaptor and records what it sends, so a test triggers the input and
 * compares the recorded floats. One test links two adaptors by operation name, and the last runs
 * them without listeners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/BreakDownBoolEvent.h"
#include "game/util/ClampFloatEvent.h"
#include "game/util/LinearScaleFloatEvent.h"

namespace {

class EventAdaptorsTest : public ::testing::Test {
  protected:
    // Works for adaptors whose listeners take a float. The bool splitter has two events without a
    // value, so its tests create it directly.
    template <class T>
    T* adaptor() {
        auto* a = engine::GameObject::create("Adaptor")->addComponent<T>();
        a->listeners.addListener([this](float v) { received.push_back(v); });
        return a;
    }
    engine::LogCapture log;
    engine::Engine engine;
    std::vector<float> received;
};

// The order shows when the minimum exceeds the maximum. With 3 and 2, an input of 0 is raised to 3
// and then lowered to 2, so the maximum wins; the reverse order would give 3.
TEST_F(EventAdaptorsTest, ClampRaisesToTheMinimumFirstThenLowersToTheMaximum) {
    struct Case {
        float min, max, in, out;
    };
    const Case cases[] = {{0, 1, 0.4f, 0.4f}, {0, 1, -2, 0},   {0, 1, 7, 1},
                          {3, 2, 0, 2},       {3, 2, 2.5f, 2}, {3, 2, 9, 2}};
    auto* clamp = adaptor<ClampFloatEvent>();
    for (const Case& c : cases) {
        clamp->minValue = c.min;
        clamp->maxValue = c.max;
        // Cleared for each case so that the size check proves one input sends one output.
        received.clear();
        clamp->trigger(c.in);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_FLOAT_EQ(received[0], c.out) << c.min << ".." << c.max << " of " << c.in;
    }
}

// The first trigger uses the default factors, which pass 0.7 through unchanged. The second gives
// 10 + (-2) x 3 = 4.
TEST_F(EventAdaptorsTest, LinearScaleMapsToAPlusBTimesTheValue) {
    auto* scale = adaptor<LinearScaleFloatEvent>();
    scale->trigger(0.7f);
    scale->a = 10;
    scale->b = -2;
    scale->trigger(3);
    EXPECT_EQ(received, (std::vector<float>{0.7f, 4}));
}

TEST_F(EventAdaptorsTest, BreakDownBoolSplitsIntoItsTwoEvents) {
    auto* split = engine::GameObject::create("Split")->addComponent<BreakDownBoolEvent>();
    std::vector<bool> heard;
    split->onTrue.addListener([&] { heard.push_back(true); });
    split->onFalse.addListener([&] { heard.push_back(false); });
    split->handleBool(true);
    split->handleBool(false);
    split->handleBool(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

// The clamp keeps its default range, whose upper bound is 1. So 0.5 passes and becomes 1 + 10 x
// 0.5 = 6, while 3 is cut to 1 and becomes 11.
TEST_F(EventAdaptorsTest, AdaptorsChainThroughDesignerBoundCallsByOperationName) {
    auto* clamp = engine::GameObject::create("Clamp")->addComponent<ClampFloatEvent>();
    auto* scale = adaptor<LinearScaleFloatEvent>();
    scale->a = 1;
    scale->b = 10;
    // The operation is given as a string, so the compiler cannot notice if it is renamed. The
    // received values and the empty log show that it was found.
    clamp->listeners.addCall(scale, "trigger");
    clamp->trigger(0.5f);
    clamp->trigger(3);
    EXPECT_EQ(received, (std::vector<float>{6, 11}));
    EXPECT_TRUE(log.texts().empty());
}

// Having nobody to notify is a normal state for an adaptor, so it must not be reported.
TEST_F(EventAdaptorsTest, AnAdaptorWithoutListenersDoesNothingAndReportsNoError) {
    engine::GameObject::create("Bare")->addComponent<ClampFloatEvent>()->trigger(5);
    engine::GameObject::create("Bare")->addComponent<LinearScaleFloatEvent>()->trigger(5);
    engine::GameObject::create("Bare")->addComponent<BreakDownBoolEvent>()->handleBool(true);
    EXPECT_TRUE(log.texts().empty());
}

}  // namespace
