// The game's own level and screen templates, played through injected taps: levels that complete or fail
// when tapped, the complete screen's continue, the failed screen's retry and its skip from the second
// failure.
#include <gtest/gtest.h>

#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;
using Events = std::vector<std::string>;

// Plays a list of three levels with taps alone, so screens, buttons and level changes are driven
// as a player would drive them. The constructor has to name the templates before a test calls
// scene.start.
class MainRoadContentTest : public ::testing::Test {
  protected:
    MainRoadContentTest() {
        scene.listTemplate = "levels/test_road";  // complete, fail, complete
        scene.refs->levelUi = PrefabRefs::Template(std::string("templates/ui/level_hud"));
        scene.refs->levelCompleteUi = PrefabRefs::Template(std::string("templates/ui/level_complete"));
        scene.refs->levelFailUi = PrefabRefs::Template(std::string("templates/ui/level_failed"));
    }
    // A tap, and the frames for it to arrive and be handled.
    void tap(engine::Vector2 at) {
        engine::InputInjector::tap(0, at);
        scene.frames(3);
    }
    void tapMiddle() { tap({engine::Screen::width() / 2.f, engine::Screen::height() / 2.f}); }
    // Gives 0 when no level is loaded or it has no definition, so a check against a level number
    // fails with a message and does not dereference null.
    int levelNumber() const {
        const Level* level = scene.loaded();
        return level && level->levelDefinition ? level->levelDefinition->localLevelIndex : 0;
    }
    RoadScene scene;
};

TEST_F(MainRoadContentTest, TapsCompleteFailRetryAndSkipThroughTheLevels) {
    scene.start(1);
    ASSERT_EQ(levelNumber(), 1);
    EXPECT_NE(scene.loaded()->levelUi.get(), nullptr) << "the HUD from content";
    // Drops the events of the first start, so that the list compared below begins with the
    // completion of level 1.
    scene.takeEvents();

    tapMiddle();
    ASSERT_TRUE(scene.loaded()->finished);
    ASSERT_NE(dynamic_cast<LevelCompleteUI*>(scene.screen()), nullptr);
    // The progress is stored on completion, before the player continues.
    EXPECT_EQ(scene.storedIndex(), 2);
    tapMiddle();
    // Input that is still enabled shows that the screen did not take this tap as its continue. The
    // same tap works half a second later.
    EXPECT_TRUE(scene.screen()->inputEnabled) << "too early for continue";
    scene.seconds(0.5f);
    tapMiddle();
    ASSERT_TRUE(scene.runUntilStarted());
    ASSERT_EQ(levelNumber(), 2);
    // The started events are compared one frame after the level has started.
    scene.frames(1);
    EXPECT_EQ(scene.takeEvents(),
              (Events{"first completed 1", "second completed 1", "first started 2", "second started 2"}));

    tapMiddle();
    auto* failed = dynamic_cast<LevelFailedUI*>(scene.screen());
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(failed->skipButton->gameObject().activeSelf());
    tapMiddle();  // retry
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(levelNumber(), 2);
    tapMiddle();
    // The retry led to a new failed screen, so the pointer has to be fetched again; the old one
    // belongs to the earlier screen.
    failed = dynamic_cast<LevelFailedUI*>(scene.screen());
    ASSERT_NE(failed, nullptr);
    ASSERT_TRUE(failed->skipButton->gameObject().activeSelf()) << "from the second failure";
    // Drops the events of the retry, which would otherwise come before the skip in the list below.
    scene.takeEvents();
    tap({engine::Screen::width() / 2.f, 200});  // the skip button at the bottom
    scene.frames(2);
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(levelNumber(), 3);
    EXPECT_EQ(scene.storedIndex(), 3);
    scene.frames(1);
    // A skip also counts as a completion: both listeners hear "skipped 2", then "completed 2", and
    // only then the start of level 3.
    EXPECT_EQ(scene.takeEvents(), (Events{"first skipped 2", "second skipped 2", "first completed 2",
                                          "second completed 2", "first started 3", "second started 3"}));
    EXPECT_FALSE(scene.log.containsLevel(engine::LogLevel::Error, "")) << "the content loads cleanly";
}

}  // namespace
