/*
 * Spends units of a regenerating counter, lets its countdown run out and checks both the live
 * values and what the settings file holds. The scenario is written once against the shared base
 * class, and the kCounters table supplies what differs between the counters. Time has two separate
 * sources here, the overridden clock and the frame lengths given to runFrames, and the test moves
 * each by itself.
 */
#include "game/hexa/RegeneratingCounter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/settings/settings.h"
#include "engine/time/clock.h"
#include "game/hexa/FreeAdsTimer.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/LocalTicks.h"
#include "game/hexa/RecoveryTime.h"
#include "tests/game/support/TempSettings.h"

namespace {

using namespace std::chrono_literals;
using Hexa::RegeneratingCounter;

// Each counter of the family, with the field it counts in and the keys it stores under.
struct Counter {
    // Also becomes the test's name suffix, so it has to be unique and made of characters
    // GoogleTest accepts there.
    const char* name;
    std::function<RegeneratingCounter*(engine::GameObject&)> add;
    // The cast inside is unchecked, so pass only a counter made by the same entry's add.
    std::function<int(RegeneratingCounter&)> count;
    int maximum;
    const char* countKey;
    const char* recoveryTimeKey;
};

const Counter kCounters[] = {
    {"LivesManager",
     [](engine::GameObject& o) -> RegeneratingCounter* { return o.addComponent<Hexa::LivesManager>(); },
     [](RegeneratingCounter& c) { return static_cast<Hexa::LivesManager&>(c).lives; }, 5, "Lives",
     "LivesRecoveryTime"},
    {"FreeAdsTimer",
     [](engine::GameObject& o) -> RegeneratingCounter* { return o.addComponent<Hexa::FreeAdsTimer>(); },
     [](RegeneratingCounter& c) { return static_cast<Hexa::FreeAdsTimer&>(c).freeAdsNumber; }, 10,
     "FreeAdsNumber", "FreeAdsRecoveryTime"},
};

class RegeneratingCounterTest : public ::testing::TestWithParam<Counter> {
  protected:
    void SetUp() override {
        engine::Clock::setOverride(std::chrono::sys_days(std::chrono::year(2026) / 5 / 2) + 8h);
    }
    // The override is global and would carry over into later tests.
    void TearDown() override { engine::Clock::resetOverride(); }
    engine::Settings& store() { return engine::Settings::instance(); }

    engine::LogCapture log;
    // Declared before the engine, so it is destroyed after it and outlives the components.
    gametest::TempSettings settings;
    engine::Engine engine;
};

// While the game runs, the countdown runs by frames: when it ends one unit comes back, is stored at once,
// and the next period starts where the last one ended, not at the frame (the clock ran 45 minutes).
TEST_P(RegeneratingCounterTest, ACountdownEndingInPlayGivesOneUnitBackAndStartsTheNextPeriod) {
    const Counter& c = GetParam();
    RegeneratingCounter* counter = c.add(*engine::GameObject::create(c.name));
    engine.runFrames(1, 1.f);
    ASSERT_EQ(c.count(*counter), c.maximum);
    const Hexa::LocalTicks spentAt = Hexa::localNowTicks();
    ASSERT_TRUE(counter->consumeLife());
    // Two units are spent so that the counter is still one short after the first comes back, which
    // keeps a second period running.
    ASSERT_TRUE(counter->consumeLife());
    int heard = 0;
    counter->onLivesChanged.addListener([&heard] { ++heard; });

    engine::Clock::advance(45min);
    // 1800 frames of one second use up the 30 minutes exactly; the unit returns on the frame after
    // that.
    engine.runFrames(1800, 1.f);
    EXPECT_EQ(c.count(*counter), c.maximum - 2) << "the countdown has just run out";
    EXPECT_EQ(heard, 0);
    engine.runFrames(1, 1.f);
    EXPECT_EQ(c.count(*counter), c.maximum - 1);
    EXPECT_GT(heard, 0);
    EXPECT_EQ(counter->secondsToNextLife, 30 * 60);
    EXPECT_EQ(counter->remainingTimeString(), "30:00");
    EXPECT_EQ(counter->recoveryStartTime, spentAt + Hexa::minutesToTicks(30));

    // Reads the values back from the file, not from memory.
    settings.reopen();
    EXPECT_EQ(store().getInt(c.countKey), c.maximum - 1);
    EXPECT_EQ(store().getString(c.recoveryTimeKey), Hexa::ticksText(spentAt + Hexa::minutesToTicks(30)));
}

INSTANTIATE_TEST_SUITE_P(EachCounter, RegeneratingCounterTest, ::testing::ValuesIn(kCounters),
                         [](const ::testing::TestParamInfo<Counter>& info) { return info.param.name; });

}  // namespace
