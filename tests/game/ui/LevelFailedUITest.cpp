/*
 * Takes the failed screen through its two ways out, retry and skip, in a running level flow. The
 * fixture fails the loaded level and returns the screen once it has started; a test then clicks
 * and runs on until the next level is up. Failures add up across restarts of a level, which is why
 * the skip test has to fail twice before it can skip.
 */
#include "game/ui/LevelFailedUI.h"

#include <gtest/gtest.h>

#include "engine/services/service_log.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;
using Events = std::vector<std::string>;

class LevelFailedUITest : public ::testing::Test {
  protected:
    LevelFailedUI* fail() {
        scene.act([&] { scene.loaded()->finishLevelWithFailure(); });
        scene.frames(1);  // the screen starts
        auto* screen = dynamic_cast<LevelFailedUI*>(scene.screen());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    bool skipShown(LevelFailedUI* screen) { return screen->skipButton->gameObject().activeSelf(); }
    RoadScene scene;
};

TEST_F(LevelFailedUITest, TheSkipButtonShowsFromTheSecondFailureOn) {
    scene.start(1);
    for (int failure = 1; failure <= 3; ++failure) {
        // Each pass fails the instance that the previous restart loaded, so the skip button goes
        // hidden, shown, shown.
        LevelFailedUI* screen = fail();
        EXPECT_EQ(skipShown(screen), failure >= 2) << "failure " << failure;
        scene.act([&] { screen->handleRestartGameAfterFailureClick(); });
        ASSERT_TRUE(scene.runUntilStarted());
    }
}

TEST_F(LevelFailedUITest, RetryRestartsTheSameLevelWithoutARestartEvent) {
    scene.start(2);
    // The handle goes null when its level is destroyed, which tells a newly built level from an
    // old one that was reset.
    const engine::Handle<Level> first(scene.loaded());
    LevelFailedUI* screen = fail();
    scene.takeEvents();
    scene.act([&] { screen->handleRestartGameAfterFailureClick(); });
    EXPECT_FALSE(screen->inputEnabled);
    ASSERT_TRUE(scene.runUntilStarted());
    scene.frames(1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(scene.loaded()->levelDefinition->localLevelIndex, 2);
    EXPECT_EQ(scene.storedIndex(), 2);
    EXPECT_EQ(scene.takeEvents(), (Events{"first started 2", "second started 2"}));
}

TEST_F(LevelFailedUITest, SkipReportsTheLevelSkippedAndCompletedAndAdvances) {
    scene.start(2);
    // This first failure just serves to bring up the skip button on the second.
    LevelFailedUI* first = fail();
    scene.act([&] { first->handleRestartGameAfterFailureClick(); });
    ASSERT_TRUE(scene.runUntilStarted());
    LevelFailedUI* second = fail();
    ASSERT_TRUE(skipShown(second));
    // Drops the events of both starts, so the list holds what the skip causes.
    scene.takeEvents();
    scene.act([&] { second->handleSkipLevelAfterFailureClick(); });
    scene.frames(1);  // the publisher's SDK answers
    ASSERT_TRUE(scene.runUntilStarted());
    scene.frames(1);
    EXPECT_EQ(scene.loaded()->levelDefinition->localLevelIndex, 3);
    EXPECT_EQ(scene.storedIndex(), 3);
    EXPECT_EQ(scene.takeEvents(), (Events{"first skipped 2", "second skipped 2", "first completed 2",
                                          "second completed 2", "first started 3", "second started 3"}));
    int sdkSkips = 0;
    // The condition adds 0 or 1 per call. The emptiness check comes first, so the first argument
    // is not read where there is none.
    for (const engine::ServiceCall& call : engine::ServiceLog::callsOf("PublisherSdk"))
        sdkSkips += call.call == "notifyLevelSkipped" && !call.args.empty() && call.args[0] == "2";
    EXPECT_EQ(sdkSkips, 1) << "the skip went through the publisher's SDK";
}

}  // namespace
