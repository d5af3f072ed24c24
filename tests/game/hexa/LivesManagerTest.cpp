/*
 * Runs a LivesManager against a clock that the tests set and a temporary settings store, and
 * checks the lives, the countdown text and the stored values it ends up with. Most tests follow
 * one path: put values in the store, move the clock, make a new manager, then read what it worked
 * out from the time that passed. A manager saves when it is destroyed, so a test that plants its
 * own values first destroys the one from SetUp. Reopening the settings while a manager still lives
 * shows what was already on disk.
 */
#include "game/hexa/LivesManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/settings/settings.h"
#include "engine/time/clock.h"
#include "game/hexa/LocalTicks.h"
#include "game/util/StoredCounters.h"
#include "tests/game/support/TempSettings.h"

namespace {

using namespace std::chrono_literals;
using Hexa::LivesManager;

// A lives manager on a set clock; restart() destroys it (it saves) and makes a new one from the stored
// values, as a closed and reopened game would.
class LivesManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before make(), because a first run stores the current tick count and a test compares
        // that text with localNowTicks().
        engine::Clock::setOverride(std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + 9h, 60min);
        lives = make();
    }
    // The override is static state of the clock, so it would carry over into the next test.
    void TearDown() override { engine::Clock::resetOverride(); }

    // Calls initTimer() by hand so that no frame has to run before the values can be read. Tests
    // that want the values just as the component loads them add the component themselves and leave
    // this call out.
    LivesManager* make() {
        LivesManager* made = engine::GameObject::create("Lives")->addComponent<LivesManager>();
        made->initTimer();  // what its first frame does
        return made;
    }
    // The order matters: destroying the old manager writes its values, reopening makes the store
    // read them back from disk, and only then may the new manager load.
    void restart() {
        engine::destroyImmediate(&lives->gameObject());
        settings.reopen();
        lives = make();
    }
    // Stored as if the game had closed at `count` of 5 lives, the recovery started now.
    void storeClosedAt(int count) {
        // The fields are written directly, past consumeLife(). The living manager keeps the same
        // values, so its own save during restart() does not undo them.
        lives->lives = count;
        lives->recoveryStartTime = Hexa::localNowTicks();
        lives->savePrefs();
    }
    engine::Settings& store() { return engine::Settings::instance(); }

    // Members are destroyed in reverse order, so the engine goes before the temporary store and
    // the log, and a manager that saves while the engine comes down still has both.
    engine::LogCapture log;
    gametest::TempSettings settings;
    engine::Engine engine;
    LivesManager* lives = nullptr;
};

TEST_F(LivesManagerTest, TheFirstRunHasFullLivesAndStoresTheFiveKeys) {
    EXPECT_EQ(lives->lives, 5);
    EXPECT_EQ(lives->maxLives, 5);
    EXPECT_FALSE(lives->hasInfiniteLives());
    EXPECT_EQ(lives->remainingTimeString(), "Full");
    settings.reopen();
    for (const char* key :
         {"MaxLives", "Lives", "LivesRecoveryTime", "InfiniteLivesStartTime", "InfiniteLivesMinutes"})
        EXPECT_TRUE(store().hasKey(key)) << key;
    // An exact match is possible because the clock stands still between the creation and this
    // line.
    EXPECT_EQ(store().getString("LivesRecoveryTime"), Hexa::ticksText(Hexa::localNowTicks()));
}

// A life takes 30 minutes: 95 minutes hold three whole periods, 2 + 3 = 5, and the 5 minutes left
// over are dropped because nothing is left to recover.
TEST_F(LivesManagerTest, ClosedLongEnoughRefillsEveryLife) {
    storeClosedAt(2);
    engine::Clock::advance(95min);
    restart();
    EXPECT_EQ(lives->lives, 5);
    EXPECT_EQ(lives->secondsToNextLife, 0);
    EXPECT_EQ(lives->remainingTimeString(), "Full");
}

// 45 minutes are one period and a half: one life is added and 15 minutes remain. The second
// restart, a second later, must show 14:59, so loading moves the start on by whole periods and
// does not reset it to the present.
TEST_F(LivesManagerTest, TheWaitedPartOfAPeriodSurvivesARestart) {
    storeClosedAt(2);
    engine::Clock::advance(45min);
    restart();
    EXPECT_EQ(lives->lives, 3);
    EXPECT_EQ(lives->remainingTimeString(), "15:00");
    engine::Clock::advance(1s);
    restart();
    EXPECT_EQ(lives->lives, 3);
    EXPECT_EQ(lives->remainingTimeString(), "14:59");
}

TEST_F(LivesManagerTest, ConsumeLifeStartsTheCountdownAndRefusesAtZero) {
    EXPECT_TRUE(lives->consumeLife());
    EXPECT_EQ(lives->lives, 4);
    EXPECT_EQ(lives->remainingTimeString(), "30:00");
    // The manager is still alive here, so the 4 on disk was written by consumeLife() itself and
    // not by the save on destruction.
    settings.reopen();
    EXPECT_EQ(store().getInt("Lives"), 4);

    lives->lives = 0;
    EXPECT_FALSE(lives->consumeLife());
    EXPECT_EQ(lives->lives, 0);

    lives->lives = 5;
    // During infinite lives a life is granted, so the call returns true, but the count stays at 5.
    lives->giveInifinite(10);
    EXPECT_TRUE(lives->consumeLife());
    EXPECT_EQ(lives->lives, 5);
}

TEST_F(LivesManagerTest, InfiniteLivesFillAndExtendAndAreStoredAtOnce) {
    storeClosedAt(2);
    restart();
    lives->giveInifinite(10);
    EXPECT_EQ(lives->lives, 5);
    EXPECT_EQ(lives->livesText(), "\u221E");
    settings.reopen();  // what a killed process leaves on disk
    EXPECT_EQ(store().getInt("InfiniteLivesMinutes"), 10);
    EXPECT_EQ(store().getInt("Lives"), 5);

    engine::Clock::advance(5min);
    restart();
    EXPECT_EQ(lives->remainingTimeString(), "05:00");
    // A second grant lengthens the running one: the start stays and the minutes add up, 10 + 10 =
    // 20 stored, of which 5 have passed, so 15:00 remain.
    lives->giveInifinite(10);
    EXPECT_EQ(lives->remainingTimeString(), "15:00");
    settings.reopen();
    EXPECT_EQ(store().getInt("InfiniteLivesMinutes"), 20);
    restart();
    EXPECT_EQ(lives->remainingTimeString(), "15:00");
}

// Without a restart between the fill and the reopen, only a save inside fillLives() can put the 5
// on disk.
TEST_F(LivesManagerTest, FillLivesIsStoredAtOnce) {
    storeClosedAt(1);
    lives->fillLives();
    settings.reopen();
    EXPECT_EQ(store().getInt("Lives"), 5);
}

// initTimer() is left out, so the cut from 8 to 5 must happen while the component loads.
TEST_F(LivesManagerTest, StoredLivesAboveTheMaximumLoadAsTheMaximum) {
    engine::destroyImmediate(&lives->gameObject());
    store().setInt("MaxLives", 5);
    store().setInt("Lives", 8);
    store().flush();
    lives = engine::GameObject::create("Lives")->addComponent<LivesManager>();
    EXPECT_EQ(lives->lives, 5);
}

TEST_F(LivesManagerTest, StoredCountsOutOfRangeLoadClampedWithOneLineNamingTheKey) {
    using StoredCounters::kMax;
    using StoredCounters::kMin;
    constexpr int kMaxMinutes = LivesManager::kMaxInfiniteLivesMinutes;
    // One stored value out of range and the three values expected after loading. The other keys
    // keep the in-range base that the loop writes: 5 slots, 1 life, 0 minutes. A maximum of 0 or
    // less becomes 1, a negative life count 0, and 8 lives of 5 become 5.
    struct Case {
        const char* key;
        int stored;
        int maxLives, lives, infiniteMinutes;
    };
    const Case cases[] = {
        {"MaxLives", 0, 1, 1, 0},
        {"MaxLives", -3, 1, 1, 0},
        {"MaxLives", kMin, 1, 1, 0},
        {"Lives", -5, 5, 0, 0},
        {"Lives", kMin, 5, 0, 0},
        {"Lives", 8, 5, 5, 0},
        {"InfiniteLivesMinutes", -10, 5, 1, 0},
        {"InfiniteLivesMinutes", kMax, 5, 1, kMaxMinutes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        // Must come before the writes below, since the old manager's save would replace them.
        engine::destroyImmediate(&lives->gameObject());
        const std::string now = Hexa::ticksText(Hexa::localNowTicks());
        store().setInt("MaxLives", 5);
        store().setInt("Lives", 1);
        // Both start times are the present, so no life recovers during the load and a grant of
        // minutes above 0 is still running when it is checked.
        store().setString("LivesRecoveryTime", now);
        store().setString("InfiniteLivesStartTime", now);
        store().setInt("InfiniteLivesMinutes", 0);
        // Written last, so it replaces the base value of the key under test.
        store().setInt(c.key, c.stored);
        store().flush();
        settings.reopen();
        log.clear();
        lives = make();
        EXPECT_EQ(lives->maxLives, c.maxLives);
        EXPECT_EQ(lives->lives, c.lives);
        EXPECT_EQ(lives->infiniteLivesMinutes, c.infiniteMinutes);
        EXPECT_EQ(lives->hasInfiniteLives(), c.infiniteMinutes > 0);
        // The first count wants the line with this key and number; the second, on the shared
        // beginning of the text, shows that no other key was reported.
        EXPECT_EQ(log.count("the stored \"" + std::string(c.key) + "\" is " + std::to_string(c.stored)), 1u);
        EXPECT_EQ(log.count("the stored \""), 1u) << "the other values were in range";
        log.clear();
        restart();
        EXPECT_EQ(lives->maxLives, c.maxLives);
        EXPECT_EQ(log.count("the stored \""), 0u) << "the repair was saved";
    }
}

// The maximum of 0 loads as 1 with 0 lives, so the first consumeLife() is still refused, but a
// countdown runs and after 30 minutes there is one life to use.
TEST_F(LivesManagerTest, AStoredMaximumOfZeroNoLongerLocksThePlayerOut) {
    engine::destroyImmediate(&lives->gameObject());
    store().setInt("MaxLives", 0);
    store().setInt("Lives", 0);
    store().setString("LivesRecoveryTime", Hexa::ticksText(Hexa::localNowTicks()));
    store().flush();
    lives = make();
    EXPECT_FALSE(lives->consumeLife());
    EXPECT_EQ(lives->remainingTimeString(), "30:00");
    engine::Clock::advance(30min);
    restart();
    EXPECT_EQ(lives->lives, 1);
    EXPECT_TRUE(lives->consumeLife());
}

TEST_F(LivesManagerTest, GrantedMinutesAndSlotsStopAtTheirMaximum) {
    // Leaves room for five minutes, so the much larger second grant has to be cut to the maximum
    // and not added in full.
    lives->giveInifinite(LivesManager::kMaxInfiniteLivesMinutes - 5);
    lives->giveInifinite(StoredCounters::kMax);
    EXPECT_EQ(lives->infiniteLivesMinutes, LivesManager::kMaxInfiniteLivesMinutes);
    EXPECT_DOUBLE_EQ(lives->remainingSecondsWithInfiniteLives, LivesManager::kMaxInfiniteLivesMinutes * 60.0);
    restart();
    EXPECT_EQ(lives->infiniteLivesMinutes, LivesManager::kMaxInfiniteLivesMinutes);

    // Adds to the 5 slots already there, then 10 more at the limit: both sums pass the maximum and
    // must stop at it without overflowing.
    lives->addLifeSlots(StoredCounters::kMax, false);
    lives->addLifeSlots(10, false);
    EXPECT_EQ(lives->maxLives, StoredCounters::kMax);
    lives->addLifeSlots(StoredCounters::kMin, false);
    EXPECT_EQ(lives->maxLives, 1) << "never below one slot";
}

// 5 of 5 becomes 5 of 6, which is no longer full, so a whole period starts. The 64 frames of 1/64
// s add up to exactly one second, as 1/64 has no rounding error in binary, which gives 29:59.
TEST_F(LivesManagerTest, AnExtraSlotAtFullLivesStartsRecoveringAtOnce) {
    lives->addLifeSlots(1, false);
    EXPECT_EQ(lives->maxLives, 6);
    EXPECT_EQ(lives->lives, 5);
    EXPECT_EQ(lives->remainingTimeString(), "30:00");
    engine.runFrames(64, 1.f / 64);
    EXPECT_EQ(lives->remainingTimeString(), "29:59");
}

TEST_F(LivesManagerTest, RemainingTimeStringFormats) {
    struct Case {
        double seconds;
        bool simple;
        const char* text;
    };
    // Fractions of a second are cut, not rounded: 1799.4 gives 29:59, and 3599.9994 stays 59:59.
    // Hours appear from 3600 s and do not wrap at 24. The simple form rounds to the nearest hour
    // with halves going to the even one, so 2.5 gives 2 and 3.5 gives 4; below an hour it changes
    // nothing. A time just below zero reads 00:00.
    const Case cases[] = {
        {1799.4, false, "29:59"},
        {3599.9994, false, "59:59"},
        {3600, false, "01:00:00"},
        {2 * 3600 + 10 * 60 + 5, false, "02:10:05"},
        {26 * 3600, false, "26:00:00"},
        {2 * 3600, true, ">2 hr"},
        {2.5 * 3600, true, ">2 hr"},
        {3.5 * 3600, true, ">4 hr"},
        {2 * 3600 + 10 * 60 + 5, true, ">2 hr"},
        {1799.4, true, "29:59"},
        {-0.2, false, "00:00"},
    };
    // Below the maximum, so the text comes from secondsToNextLife and not from the "Full" case.
    lives->lives = 2;
    for (const Case& c : cases) {
        lives->secondsToNextLife = c.seconds;
        lives->simpleHourFormat = c.simple;
        EXPECT_EQ(lives->remainingTimeString(), c.text) << c.seconds << (c.simple ? " simple" : "");
    }
    lives->lives = 5;
    lives->simpleHourFormat = false;
    EXPECT_EQ(lives->remainingTimeString(), "Full");
}

// The stored start now lies two hours ahead of the clock. The negative waiting time must neither
// take nor give lives, nor stretch the countdown beyond one period.
TEST_F(LivesManagerTest, AClockSetBackGivesNoNegativeCountdownAndNoExtraLives) {
    storeClosedAt(3);
    engine::Clock::advance(-2h);
    restart();
    EXPECT_EQ(lives->lives, 3);
    EXPECT_GE(lives->secondsToNextLife, 0);
    EXPECT_LE(lives->secondsToNextLife, 30 * 60);
    EXPECT_EQ(lives->remainingTimeString(), "30:00");
    // The period now counts from the set-back time.
    engine::Clock::advance(30min);
    restart();
    EXPECT_EQ(lives->lives, 4);
}

// "12x" begins with digits, so a reader that stops at the first bad character would accept it; the
// whole text has to be a number. An unreadable recovery time also discards the stored 2 lives, and
// an unreadable infinite start discards its 10 minutes.
TEST_F(LivesManagerTest, AStoredTickTextThatIsNotANumberLoadsTheDefaults) {
    engine::destroyImmediate(&lives->gameObject());
    store().setInt("Lives", 2);
    store().setString("LivesRecoveryTime", "abc");
    store().setInt("InfiniteLivesMinutes", 10);
    store().setString("InfiniteLivesStartTime", "12x");
    store().flush();
    log.clear();
    lives = engine::GameObject::create("Lives")->addComponent<LivesManager>();
    EXPECT_EQ(lives->lives, 5);
    EXPECT_EQ(lives->recoveryStartTime, Hexa::localNowTicks());
    EXPECT_EQ(lives->infiniteLivesMinutes, 0);
    EXPECT_EQ(lives->infiniteLivesStartTime, 0);
    EXPECT_EQ(log.count("\"LivesRecoveryTime\" is not a tick count"), 1u);
    EXPECT_EQ(log.count("\"InfiniteLivesStartTime\" is not a tick count"), 1u);
}

TEST_F(LivesManagerTest, AFailingFlushIsLoggedWithItsMessage) {
    // Returning false makes the flush fail after the temporary file is written and before it takes
    // the place of the real one.
    store().setBeforeRenameHook([] { return false; });
    log.clear();
    lives->consumeLife();
    store().setBeforeRenameHook({});
    // The store's own reason (it names the temporary file it left) follows the text.
    const std::string prefix = std::string(LivesManager::kSaveFailure);
    int failures = 0;
    // rfind with position 0 matches only at the start of the line, so this is a test for the
    // prefix.
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error && line.text.rfind(prefix, 0) == 0) {
            ++failures;
            EXPECT_NE(line.text.find("interrupted before the rename"), std::string::npos) << line.text;
        }
    EXPECT_EQ(failures, 1);
}

// Two failures, a save that works, then another failure still give one line: a success in between
// does not make the manager report again.
TEST_F(LivesManagerTest, FailingSavesAreLoggedOnceForTheRun) {
    const std::string prefix = std::string(LivesManager::kSaveFailure);
    const auto failures = [&] {
        int count = 0;
        for (const engine::LogLine& line : log.lines())
            if (line.level == engine::LogLevel::Error && line.text.rfind(prefix, 0) == 0) ++count;
        return count;
    };
    log.clear();
    store().setBeforeRenameHook([] { return false; });
    lives->consumeLife();
    lives->consumeLife();
    store().setBeforeRenameHook({});
    lives->consumeLife();
    store().setBeforeRenameHook([] { return false; });
    lives->consumeLife();
    store().setBeforeRenameHook({});
    EXPECT_EQ(failures(), 1);
}

// The clock moves only during the pause, so the life comes from the catch-up on return: 31 minutes
// hold one period, 4 + 1 = 5.
TEST_F(LivesManagerTest, TheBackgroundStopsTheCountdownAndTheReturnCatchesUp) {
    lives->consumeLife();
    lives->onApplicationPause(true);
    EXPECT_FALSE(lives->calculateSteps);
    engine::Clock::advance(31min);
    lives->onApplicationPause(false);
    EXPECT_TRUE(lives->calculateSteps);
    EXPECT_EQ(lives->lives, 5);
}

}  // namespace
