#include "game/util/ReleaseFlag.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"

namespace {

TEST(ReleaseFlagTest, ConstructorTakesNoHold) {
    CountedFlag flag;
    ReleaseFlag handle(flag);
    EXPECT_EQ(flag.getCount(), 0);
    EXPECT_FALSE(handle.isReleased());
}

TEST(ReleaseFlagTest, ReleasingTwiceIsHarmlessAndListenersRunOnce) {
    CountedFlag flag;
    auto keep = flag.enable();
    auto handle = flag.enable();
    int released = 0;
    int toggles = 0;
    handle->addReleaseListener([&] { ++released; });
    flag.toggleListeners().connect([&](bool) { ++toggles; });

    handle->release();
    handle->release();

    EXPECT_EQ(released, 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(flag.getCount(), 1);
    keep->release();
}

TEST(ReleaseFlagTest, FlagListenersRunBeforeReleaseListenersWhichSeeTheHandleReleased) {
    CountedFlag flag;
    auto handle = flag.enable();
    std::vector<std::string> order;
    bool releasedDuringFlagListener = true;
    bool releasedDuringReleaseListener = false;
    flag.stateListeners().connect([&](bool) {
        order.push_back("flag");
        releasedDuringFlagListener = handle->isReleased();
    });
    handle->addReleaseListener([&] {
        order.push_back("release");
        releasedDuringReleaseListener = handle->isReleased();
    });

    handle->release();

    EXPECT_EQ(order, (std::vector<std::string>{"flag", "release"}));
    EXPECT_FALSE(releasedDuringFlagListener);
    EXPECT_TRUE(releasedDuringReleaseListener);
}

TEST(ReleaseFlagTest, AddReleaseListenerOnAReleasedHandleRunsAtOnce) {
    CountedFlag flag;
    auto handle = flag.enable();
    int calls = 0;
    handle->addReleaseListener([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    handle->release();
    EXPECT_EQ(calls, 1);
    handle->addReleaseListener([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST(ReleaseFlagTest, SingleRunsItsCallbackOnceOnRelease) {
    int calls = 0;
    auto handle = ReleaseFlag::single([&] { ++calls; });
    EXPECT_FALSE(handle->isReleased());
    handle->release();
    handle->release();
    EXPECT_EQ(calls, 1);
}

TEST(ReleaseFlagTest, InvalidatedHandleKeepsItsHoldForGoodAndNeverTells) {
    CountedFlag flag;
    auto handle = flag.enable();
    int released = 0;
    handle->addReleaseListener([&] { ++released; });

    handle->invalidate();
    handle->release();

    EXPECT_TRUE(handle->isReleased());
    EXPECT_EQ(flag.getCount(), 1);
    EXPECT_EQ(released, 0);

    int singleCalls = 0;
    auto single = ReleaseFlag::single([&] { ++singleCalls; });
    single->invalidate();
    single->release();
    EXPECT_EQ(singleCalls, 0);
}

TEST(ReleaseFlagTest, HandleOutlivesItsFlagsOwner) {
    std::shared_ptr<ReleaseFlag> handle;
    bool toldOff = false;
    {
        CountedFlag flag;
        flag.stateListeners().connect([&](bool on) { toldOff = !on; });
        handle = flag.enable();
    }
    handle->release();
    EXPECT_TRUE(toldOff);
}

// A game manager on a fresh engine, for the delayed releases.
class DelayedReleaseTest : public ::testing::Test {
  protected:
    DelayedReleaseTest() { manager = engine::GameObject::create("GameManager")->addComponent<GameManager>(); }
    engine::LogCapture log;
    engine::Engine engine;
    GameManager* manager = nullptr;
};

TEST_F(DelayedReleaseTest, ReleasesAfterTheDelayOnTheGameManager) {
    CountedFlag flag;
    flag.enable()->releaseAfterDelay(1.0f);  // the caller keeps no reference
    engine.runFrames(4, 0.2f);
    EXPECT_TRUE(flag.isEnabled()) << "0.8 s passed";
    engine.runFrames(2, 0.2f);
    EXPECT_FALSE(flag.isEnabled());
}

TEST_F(DelayedReleaseTest, ImmediateReleaseFirstMakesTheDelayedStepANoOp) {
    CountedFlag flag;
    auto keep = flag.enable();
    auto handle = flag.enable();
    int released = 0;
    handle->addReleaseListener([&] { ++released; });
    handle->releaseAfterDelay(1.0f);
    handle->release();
    engine.runFrames(10, 0.2f);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(flag.getCount(), 1);
    keep->release();
}

TEST_F(DelayedReleaseTest, WaitsWhileTimeIsStopped) {
    CountedFlag flag;
    flag.enable()->releaseAfterDelay(0.5f);
    engine::Time::setTimeScale(0.0f);
    engine.runFrames(30, 0.1f);
    EXPECT_TRUE(flag.isEnabled());
    engine::Time::setTimeScale(1.0f);
    engine.runFrames(6, 0.1f);
    EXPECT_FALSE(flag.isEnabled());
}

TEST_F(DelayedReleaseTest, EndsWithTheGameManagersObject) {
    CountedFlag flag;
    flag.enable()->releaseAfterDelay(0.5f);
    manager->gameObject().setActive(false);
    engine.runFrames(10, 0.1f);
    EXPECT_TRUE(flag.isEnabled()) << "the task belongs to the game manager's object";
}

TEST(ReleaseFlagWithoutGameManagerTest, DelayedReleaseLogsAndKeepsTheHold) {
    engine::LogCapture log;
    engine::Engine engine;
    CountedFlag flag;
    auto handle = flag.enable();
    handle->releaseAfterDelay(0.1f);
    engine.runFrames(5, 0.1f);
    EXPECT_TRUE(flag.isEnabled());
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "no GameManager"));
    handle->release();
}

}  // namespace
