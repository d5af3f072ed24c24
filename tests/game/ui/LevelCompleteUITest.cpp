/*
 * Follows the complete screen from the finished level to the next or repeated one, watching the
 * stored level index and the recorded events. The screen is created when the level finishes but
 * starts a frame later, and that start is what moves the index on; advancing leaves it alone and a
 * replay takes it back. Tests therefore choose carefully between acting before and after that
 * first frame.
 */
#include "game/ui/LevelCompleteUI.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/core/ReplayedLevel.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;
using Events = std::vector<std::string>;

// Gives 0 when no level is loaded or it has no definition, so a comparison fails cleanly instead
// of reading through null.
int levelNumber(const RoadScene& scene) {
    const Level* level = scene.loaded();
    return level && level->levelDefinition ? level->levelDefinition->localLevelIndex : 0;
}

class LevelCompleteUITest : public ::testing::Test {
  protected:
    // Completes the loaded level inside a frame; the complete screen starts in the next frame.
    LevelCompleteUI* complete() {
        scene.act([&] { scene.loaded()->finishLevelWithSuccess(); });
        auto* screen = dynamic_cast<LevelCompleteUI*>(scene.screen());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    RoadScene scene;
};

TEST_F(LevelCompleteUITest, StartingTheScreenMovesTheStoredIndexOn) {
    scene.start(4);
    LevelCompleteUI* screen = complete();
    EXPECT_EQ(scene.storedIndex(), 4) << "not before the screen starts";
    scene.frames(1);
    EXPECT_EQ(scene.storedIndex(), 5);
    EXPECT_TRUE(screen->levelIndexIncremented);
    scene.seconds(2);
    EXPECT_EQ(scene.storedIndex(), 5) << "once";
}

TEST_F(LevelCompleteUITest, AReplayedLevelOrATemplateThatSaysSoLeavesTheIndex) {
    scene.start(4);
    scene.loaded()->gameObject().addComponent<ReplayedLevel>();
    LevelCompleteUI* replayed = complete();
    scene.frames(1);
    EXPECT_EQ(scene.storedIndex(), 4);
    EXPECT_FALSE(replayed->levelIndexIncremented);
    // A replay normally takes the increment back. Here there was none, so the index must stay 4
    // and not drop to 3.
    scene.act([&] { replayed->handleRestartGameAfterSuccessClick(); });
    EXPECT_EQ(scene.storedIndex(), 4) << "and a replay after it does not move it back";

    ASSERT_TRUE(scene.runUntilStarted());
    gametest::ScopedTemplate keeping{
        "tests/road/complete_keep", [](engine::GameObject& root) {
            root.addComponent<LevelCompleteUI>()->avoidIncrementingLevelIndexButAllowCurrency = true;
        }};
    // Set before the next completion, so the manager builds its screen from this template. The
    // flag is already on when that screen starts.
    scene.refs->levelCompleteUi = PrefabRefs::Template(keeping.path());
    complete();
    scene.frames(1);
    EXPECT_EQ(scene.storedIndex(), 4);
}

TEST_F(LevelCompleteUITest, ContinueIsIgnoredInTheFirstHalfSecondAndThenAdvancesOnce) {
    scene.start(1);
    LevelCompleteUI* screen = complete();
    scene.frames(1);
    // The subtracted frame is the one just run, which puts the clock at 0.3 s, short of the half
    // second. With the frame of the refused click, the second wait brings it to about 0.6 s, past
    // it.
    scene.seconds(0.3f - RoadScene::kFrame);
    EXPECT_FALSE(screen->canAdvance());
    scene.act([&] { screen->handleAdvanceLevelClick(); });
    EXPECT_TRUE(screen->inputEnabled) << "the button stays live";
    EXPECT_FALSE(scene.transitionRunning());

    scene.seconds(0.3f - RoadScene::kFrame);
    EXPECT_TRUE(screen->canAdvance());
    // Empties the list, so the final comparison sees just what follows the clicks.
    scene.takeEvents();
    scene.act([&] {
        // No frame passes between these three clicks, so the first has to shut out the other two
        // by itself.
        screen->handleAdvanceLevelClick();
        screen->handleAdvanceLevelClick();
        screen->handleRestartGameAfterSuccessClick();
    });
    EXPECT_FALSE(screen->inputEnabled);
    EXPECT_EQ(engine::findObjectsOfType<UITransition>().size(), 1u) << "only the first click acts";
    ASSERT_TRUE(scene.runUntilStarted());
    scene.frames(1);
    EXPECT_EQ(levelNumber(scene), 2);
    EXPECT_EQ(scene.storedIndex(), 2) << "advancing does not move the index again";
    EXPECT_EQ(scene.takeEvents(), (Events{"first started 2", "second started 2"})) << "no restart event";
}

TEST_F(LevelCompleteUITest, ContinueIsRefusedBeforeTheScreenHasStarted) {
    scene.start(1);
    LevelCompleteUI* screen = complete();
    ASSERT_FALSE(screen->hasStarted());
    EXPECT_FALSE(screen->canAdvance()) << "neither the progress nor the click guard is in place yet";
    // Clicked before any frame has run, when the screen exists but has not started. The refusal
    // must not spoil the start: one frame later the index still goes from 1 to 2.
    screen->handleAdvanceLevelClick();
    EXPECT_TRUE(screen->inputEnabled);
    EXPECT_FALSE(scene.transitionRunning());
    scene.frames(1);
    EXPECT_EQ(scene.storedIndex(), 2);
}

TEST_F(LevelCompleteUITest, ReplayTakesTheIncrementBackAndRestartsTheLevel) {
    scene.start(3);
    LevelCompleteUI* screen = complete();
    scene.frames(1);
    EXPECT_EQ(scene.storedIndex(), 4);
    scene.takeEvents();
    // The index went from 3 to 4 when the screen started, and the replay brings it back to 3 at
    // once, before the level is loaded again.
    scene.act([&] { screen->handleRestartGameAfterSuccessClick(); });
    EXPECT_EQ(scene.storedIndex(), 3);
    EXPECT_FALSE(screen->inputEnabled);
    ASSERT_TRUE(scene.runUntilStarted());
    scene.frames(2);
    EXPECT_EQ(levelNumber(scene), 3);
    EXPECT_EQ(scene.takeEvents(), Events{}) << "the level counts as replayed until the index moves on again";
    EXPECT_TRUE(scene.log.contains("Avoid sending start analytics for replayed level"));
}

TEST_F(LevelCompleteUITest, TheAdRequestFollowsTheScreensSettings) {
    struct Case {
        bool showAdOnStart;
        bool allowShowingAdOnEnd;
        bool asked;
    };
    // One request is expected when the end ad is allowed and showAdOnStart is off. With both on,
    // the count stays 0 through the start and the click.
    for (const Case c : {Case{true, true, false}, Case{false, true, true}, Case{false, false, false}}) {
        RoadScene road;
        road.start(1);
        Level* level = road.loaded();
        level->isSpecialLevel = true;
        int asked = 0;
        level->willInterceptShowAd = [&asked](Level::InterstitialPlacement) { return ++asked, true; };
        road.act([&] { level->finishLevelWithSuccess(); });
        auto* screen = dynamic_cast<LevelCompleteUI*>(road.screen());
        ASSERT_NE(screen, nullptr);
        // Set between the creation of the screen and its first frame, so the start already sees
        // the values.
        screen->showAdOnStart = c.showAdOnStart;
        screen->allowShowingAdOnEnd = c.allowShowingAdOnEnd;
        // Past the half second in which a click would be ignored.
        road.seconds(0.6f);
        road.act([&] { screen->handleAdvanceLevelClick(); });
        EXPECT_EQ(asked, c.asked ? 1 : 0) << c.showAdOnStart << c.allowShowingAdOnEnd;
    }
}

TEST_F(LevelCompleteUITest, TheLevelsCompletionHookRunsAndItsFailureIsLogged) {
    scene.start(1);
    int hooked = 0;
    // The hook counts before it throws, so the counter proves that it ran and the log that the
    // exception was caught. The index and the timestamp then show that the start carried on behind
    // it.
    scene.loaded()->willInterceptComplete = [&hooked] {
        ++hooked;
        throw std::runtime_error("hook broke");
    };
    LevelCompleteUI* screen = complete();
    scene.frames(1);
    EXPECT_EQ(hooked, 1);
    EXPECT_TRUE(scene.log.containsLevel(engine::LogLevel::Exception, "hook broke"));
    EXPECT_TRUE(screen->levelIndexIncremented);
    EXPECT_GT(screen->enabledTimestamp, 0) << "the screen went on starting";
}

}  // namespace
