/*
 * Follows a hold on a CountedFlag from enable() through releaseAfterDelay() to the moment the flag
 * drops. The fixture supplies the GameManager whose object carries the waiting task, and the last
 * test leaves it out to see the failure path. Time advances by whole frames, so the frame counts
 * are chosen to land clearly before or after the delay.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/util/CountedFlag.h"
#include "game/util/ReleaseFlag.h"

// The game manager hosts the delayed releases of the shared flags (ReleaseFlag::releaseAfterDelay).
namespace {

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
    // Four frames of 0.2 s stay below the 1 s delay; the two further ones bring the total to 1.2
    // s.
    engine.runFrames(4, 0.2f);
    EXPECT_TRUE(flag.isEnabled()) << "0.8 s passed";
    engine.runFrames(2, 0.2f);
    EXPECT_FALSE(flag.isEnabled());
}

TEST_F(DelayedReleaseTest, ImmediateReleaseFirstMakesTheDelayedStepANoOp) {
    CountedFlag flag;
    // A second hold makes a double release visible: if the delayed step released the handle again,
    // the count could fall from 1 to 0 or the listener could run twice.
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
    // Three seconds of frames at time scale 0 use up none of the 0.5 s delay. It elapses in the
    // 0.6 s that follow the return to scale 1.
    engine.runFrames(30, 0.1f);
    EXPECT_TRUE(flag.isEnabled());
    engine::Time::setTimeScale(1.0f);
    engine.runFrames(6, 0.1f);
    EXPECT_FALSE(flag.isEnabled());
}

TEST_F(DelayedReleaseTest, EndsWithTheGameManagersObject) {
    CountedFlag flag;
    flag.enable()->releaseAfterDelay(0.5f);
    // Deactivating the object drops the pending task, so the flag stays held even after 1 s, twice
    // the delay.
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
    // The failed delayed call leaves the handle valid, and the holder can still release it by
    // hand.
    handle->release();
}

}  // namespace
