/*
 * Drives the free-ads counter through spending, recovery, restart and refill, against a pinned
 * clock and a temporary settings store. Each fixture test starts with a timer that has already run
 * initTimer(). Time passes when a test advances the clock, and a restart is played by destroying
 * the timer, reopening the store and making a new one. The last test stands apart and checks that
 * a second ads controller gives way to the first.
 */
#include "game/hexa/FreeAdsTimer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/settings/settings.h"
#include "engine/time/clock.h"
#include "game/hexa/AdsControl.h"
#include "game/hexa/LocalTicks.h"
#include "tests/game/support/TempSettings.h"

namespace {

using namespace std::chrono_literals;
using Hexa::FreeAdsTimer;

class FreeAdsTimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The clock is pinned before the timer is made, so the timer starts from a known moment
        // and no real time leaks into the recovery.
        engine::Clock::setOverride(std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 20h);
        timer = make();
    }
    void TearDown() override { engine::Clock::resetOverride(); }
    FreeAdsTimer* make() {
        FreeAdsTimer* made = engine::GameObject::create("FreeAds")->addComponent<FreeAdsTimer>();
        made->initTimer();
        return made;
    }
    // Replaces `timer`, so a pointer taken before the call is dead afterwards. The old timer goes
    // before the store is reopened, and the new one then loads from the reopened store.
    void restart() {
        engine::destroyImmediate(&timer->gameObject());
        settings.reopen();
        timer = make();
    }
    engine::Settings& store() { return engine::Settings::instance(); }

    // Members are destroyed in reverse order: the engine goes first, while the temporary store and
    // the log capture still exist.
    engine::LogCapture log;
    gametest::TempSettings settings;
    engine::Engine engine;
    FreeAdsTimer* timer = nullptr;
};

TEST_F(FreeAdsTimerTest, TheFirstRunIsFullAndStoresItsThreeKeys) {
    EXPECT_EQ(timer->freeAdsNumber, 10);
    EXPECT_EQ(timer->maxFreeAds, 10);
    settings.reopen();
    for (const char* key : {"MaxFreeAds", "FreeAdsNumber", "FreeAdsRecoveryTime"})
        EXPECT_TRUE(store().hasKey(key)) << key;
}

TEST_F(FreeAdsTimerTest, ASpentAdComesBackAfterThirtyMinutesClosedOrInTheBackground) {
    ASSERT_TRUE(timer->consumeLife());
    EXPECT_EQ(timer->freeAdsNumber, 9);
    EXPECT_EQ(timer->remainingTimeString(), "30:00");
    engine::Clock::advance(30min);
    restart();
    EXPECT_EQ(timer->freeAdsNumber, 10);
    EXPECT_EQ(timer->remainingTimeString(), "Full");

    // The same timer object lives on this time, so the life has to come back through the pause and
    // resume calls, without a frame being run.
    ASSERT_TRUE(timer->consumeLife());
    timer->onApplicationPause(true);
    engine::Clock::advance(30min);
    timer->onApplicationPause(false);
    EXPECT_EQ(timer->freeAdsNumber, 10);
    EXPECT_EQ(timer->remainingTimeString(), "Full");
}

TEST_F(FreeAdsTimerTest, AStoredCountAboveTheMaximumLoadsAsTheMaximum) {
    engine::destroyImmediate(&timer->gameObject());
    store().setInt("MaxFreeAds", 10);
    store().setInt("FreeAdsNumber", 12);
    store().flush();
    // initTimer() is not called here, unlike in make(), so the stored 12 must already have been
    // cut to 10 when addComponent returns.
    timer = engine::GameObject::create("FreeAds")->addComponent<FreeAdsTimer>();
    EXPECT_EQ(timer->freeAdsNumber, 10);
    EXPECT_EQ(timer->secondsToNextLife, 0);
}

TEST_F(FreeAdsTimerTest, StoredCountsOutOfRangeLoadClampedWithOneLineNamingTheKey) {
    struct Case {
        const char* key;
        int stored;
        int maxFreeAds, freeAds;
    };
    // A maximum of -2 loads as 0 and holds the count at 0, a count of -5 loads as 0, and a count
    // of 12 loads as the maximum of 10.
    for (const Case c : {Case{"MaxFreeAds", -2, 0, 0}, Case{"FreeAdsNumber", -5, 10, 0},
                         Case{"FreeAdsNumber", 12, 10, 10}}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        engine::destroyImmediate(&timer->gameObject());
        // All three keys get valid values first and then one is overwritten, so a single key is
        // out of range in each case.
        store().setInt("MaxFreeAds", 10);
        store().setInt("FreeAdsNumber", 0);
        // The recovery time is the present moment, so no life can have come back by the load and
        // changed the expected count.
        store().setString("FreeAdsRecoveryTime", Hexa::ticksText(Hexa::localNowTicks()));
        store().setInt(c.key, c.stored);
        store().flush();
        settings.reopen();
        // Cleared just before the load, so the counts below cover the lines of this case alone.
        log.clear();
        timer = make();
        EXPECT_EQ(timer->maxFreeAds, c.maxFreeAds);
        EXPECT_EQ(timer->freeAdsNumber, c.freeAds);
        EXPECT_EQ(log.count("the stored \"" + std::string(c.key) + "\" is " + std::to_string(c.stored)), 1u);
        // This shorter text matches the line of either key, so a total of one shows that the valid
        // key drew no complaint.
        EXPECT_EQ(log.count("the stored \""), 1u);
    }
}

TEST_F(FreeAdsTimerTest, FillingIsStoredAtOnce) {
    ASSERT_TRUE(timer->consumeLife());
    timer->fillLives();
    // The test asks for no save between filling and reopening, so fillLives() itself must have
    // stored the 10.
    settings.reopen();
    EXPECT_EQ(store().getInt("FreeAdsNumber"), 10);
}

TEST_F(FreeAdsTimerTest, AFailingFlushIsLoggedWithTheLivesText) {
    // A hook that returns false makes the save stop before the rename. It is taken off again after
    // the one call, so later saves are not affected.
    store().setBeforeRenameHook([] { return false; });
    log.clear();
    timer->consumeLife();
    store().setBeforeRenameHook({});
    // The store's own reason (it names the temporary file it left) follows the text.
    const std::string prefix = std::string("Could not save LivesManager preferences: ");
    int failures = 0;
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error && line.text.rfind(prefix, 0) == 0) {
            ++failures;
            EXPECT_NE(line.text.find("interrupted before the rename"), std::string::npos) << line.text;
        }
    EXPECT_EQ(failures, 1);
}

TEST(AdsControlTest, TheFirstInstanceStaysAndASecondRemovesItself) {
    engine::Engine engine;
    auto* first = engine::GameObject::create("Ads")->addComponent<Hexa::AdsControl>();
    engine::GameObject* secondObject = engine::GameObject::create("Ads2");
    secondObject->addComponent<Hexa::AdsControl>();
    // The second controller is still there until a frame has run, so the count is taken after one.
    engine.runFrames(1, 1.f / 60);
    EXPECT_EQ(Hexa::AdsControl::Instance(), first);
    EXPECT_EQ(engine::findObjectsOfType<Hexa::AdsControl>(true).size(), 1u);
}

}  // namespace
