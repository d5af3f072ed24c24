/*
 * Checks a flag that stays on while at least one hold on it is open. enable() raises the count and
 * returns a handle whose release() lowers it again. State listeners hear the flag turn on or off,
 * while toggle listeners also hear releases that leave it on. The tests record both lists to fix
 * the order of the calls.
 */
#include "game/util/CountedFlag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/util/ReleaseFlag.h"

namespace {

// Records both listener lists of a flag as "state:true", "toggle:false", ... in call order.
struct FlagRecorder {
    std::vector<std::string> calls;
    // The listeners capture this, so the recorder must stay alive and in place for as long as the
    // flag can still change.
    explicit FlagRecorder(CountedFlag& flag) {
        flag.stateListeners().connect(
            [this](bool b) { calls.push_back(std::string("state:") + (b ? "true" : "false")); });
        flag.toggleListeners().connect(
            [this](bool b) { calls.push_back(std::string("toggle:") + (b ? "true" : "false")); });
    }
};

TEST(CountedFlagTest, NewFlagIsOffWithNoHandle) {
    CountedFlag flag;
    EXPECT_FALSE(flag.isEnabled());
    EXPECT_FALSE(flag.getValue());
    EXPECT_EQ(flag.getCount(), 0);
    EXPECT_EQ(flag.lastReleaseFlag(), nullptr);
}

TEST(CountedFlagTest, TwoHoldsThenTwoReleasesTellTheListenersInOrder) {
    CountedFlag flag;
    FlagRecorder rec(flag);

    auto first = flag.enable();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"state:true", "toggle:true"}));
    auto second = flag.enable();
    EXPECT_NE(first, second);
    EXPECT_EQ(flag.lastReleaseFlag(), second);
    EXPECT_EQ(flag.getCount(), 2);
    EXPECT_TRUE(flag.isEnabled());
    EXPECT_EQ(rec.calls.size(), 2u) << "a second hold tells nothing";

    rec.calls.clear();
    first->release();
    EXPECT_EQ(flag.getCount(), 1);
    EXPECT_TRUE(flag.isEnabled());
    // One hold is left, so the toggle listeners are told true and the state listeners nothing.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"toggle:true"}));

    rec.calls.clear();
    second->release();
    EXPECT_EQ(flag.getCount(), 0);
    EXPECT_FALSE(flag.isEnabled());
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"state:false", "toggle:false"}));
}

// State listeners run before the count goes up, so a listener has to use its argument: the flag
// itself still reads off with a count of 0.
TEST(CountedFlagTest, StateListenerOfTheFirstHoldStillSeesTheFlagOff) {
    CountedFlag flag;
    bool seenEnabled = true;
    int seenCount = -1;
    flag.stateListeners().connect([&](bool) {
        seenEnabled = flag.isEnabled();
        seenCount = flag.getCount();
    });
    auto hold = flag.enable();
    EXPECT_FALSE(seenEnabled);
    EXPECT_EQ(seenCount, 0);
    hold->release();
}

// The count stops at 0 instead of going negative, and since the flag was already off, the state
// listeners are not called.
TEST(CountedFlagTest, LoweringAZeroCountLogsAndTellsOnlyTheToggleListeners) {
    engine::LogCapture log;
    CountedFlag flag;
    FlagRecorder rec(flag);

    flag.setValue(false);

    EXPECT_EQ(flag.getCount(), 0);
    EXPECT_TRUE(
        log.containsLevel(engine::LogLevel::Error, "Assertion failed! Counted boolean value is zero!"));
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"toggle:false"}));
}

TEST(CountedFlagTest, ListenerExceptionPropagatesOutOfEnable) {
    CountedFlag flag;
    flag.stateListeners().connect([](bool) { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(flag.enable(), std::runtime_error);
}

TEST(CountedFlagTest, LastReleaseFlagLetsAFailedPartysHoldBeGivenBack) {
    CountedFlag locked;
    // Remembered so that a changed handle afterwards proves the failing call took a hold.
    auto before = locked.lastReleaseFlag();
    auto failingParty = [&] {
        auto hold = locked.enable();
        throw std::runtime_error("failed while loading");
    };
    EXPECT_THROW(failingParty(), std::runtime_error);
    ASSERT_NE(locked.lastReleaseFlag(), before);
    // The party's own handle was lost when the exception left it; the flag still offers the latest
    // one, and releasing that turns it off.
    locked.lastReleaseFlag()->release();
    EXPECT_FALSE(locked.isEnabled());
}

}  // namespace
