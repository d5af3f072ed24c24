// The game manager's loading of levels from the level structure: missing templates, developer loads and
// reloads.
#include <gtest/gtest.h>

#include "engine/services/service_log.h"
#include "game/core/GameManager.h"
#include "game/core/ReplayedLevel.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;

// Counts critical error events whose message matches exactly. The size test comes before the two
// index reads, so a call with fewer arguments is passed over instead of being read out of range.
int errorEvents(const std::string& message) {
    int count = 0;
    for (const engine::ServiceCall& call : engine::ServiceLog::callsOf("EventAnalytics"))
        count += call.call == "addErrorEvent" && call.args.size() == 2 && call.args[0] == "Critical" &&
                 call.args[1] == message;
    return count;
}

// Index 1 is where the fallback would lead, so a failure there has nowhere left to go. It ends in
// the exception line, and no reset event is sent.
TEST(GameManagerLoadingTest, WithoutATemplateAtStoredIndexOneTheGameCannotGoOn) {
    RoadScene scene;
    scene.levelPaths[0] = "";
    scene.start(1);
    EXPECT_TRUE(scene.log.containsLevel(engine::LogLevel::Error, "Level not found: 1"));
    EXPECT_TRUE(scene.log.containsLevel(engine::LogLevel::Exception, "Level 1 not found."));
    EXPECT_EQ(scene.loaded(), nullptr);
    EXPECT_EQ(errorEvents("Game reset due to bug!"), 0);
}

// levelPaths counts from zero, so entry 2 belongs to level 3. Each of the two failed tries sends
// one reset event before level 1 is stored and loaded.
TEST(GameManagerLoadingTest, AMissingTemplateElsewhereIsRetriedOnceThenTheFirstLevelIsStored) {
    RoadScene scene;
    scene.levelPaths[2] = "";
    scene.start(3);
    ASSERT_NE(scene.loaded(), nullptr);
    EXPECT_EQ(scene.loaded()->levelDefinition->localLevelIndex, 1);
    EXPECT_EQ(scene.storedIndex(), 1) << "the way back is kept";
    EXPECT_EQ(scene.log.count("Level not found: 3"), 2u) << "the first try and one retry";
    EXPECT_EQ(errorEvents("Game reset due to bug!"), 2);
    EXPECT_EQ(scene.takeEvents(), (std::vector<std::string>{"first started 1", "second started 1"}));
}

TEST(GameManagerLoadingTest, WhenTheFirstLevelIsMissingTooTheFallbackEndsInTheNotFoundError) {
    RoadScene scene;
    scene.levelPaths[0] = "";
    scene.levelPaths[3] = "";
    scene.start(4);
    EXPECT_EQ(scene.log.count("Level not found: 4"), 2u);
    EXPECT_TRUE(scene.log.containsLevel(engine::LogLevel::Error, "Level not found: 1"));
    EXPECT_TRUE(scene.log.containsLevel(engine::LogLevel::Exception, "Level 1 not found."));
    EXPECT_EQ(scene.loaded(), nullptr);
    scene.frames(30);
    // Two tries of level 4 and one of level 1 make three. The exception text "Level 1 not found."
    // does not contain the counted phrase, so it adds nothing.
    EXPECT_EQ(scene.log.count("Level not found"), 3u) << "no further attempts";
}

TEST(GameManagerLoadingTest, AStructureThatNeverGivesALevelIsNotRetriedWithoutEnd) {
    RoadScene scene(0);
    scene.start(7);
    EXPECT_EQ(scene.log.count("Level not found: 7"), 2u);
    EXPECT_TRUE(scene.log.contains("Level 1 not found."));
    // The index moves to 1 although nothing could be loaded there.
    EXPECT_EQ(scene.storedIndex(), 1);
}

TEST(GameManagerLoadingTest, WithoutALevelStructureTheFallbackStopsToo) {
    RoadScene scene;
    // The manager is activated directly here instead of through start, and the index it reports is
    // 0.
    scene.managerObject->setActive(true);
    scene.frames(5);
    EXPECT_EQ(scene.log.count("Level not found: 0"), 2u);
    EXPECT_TRUE(scene.log.containsLevel(engine::LogLevel::Exception, "Level 1 not found."));
    scene.frames(30);
    // Still the two lines for index 0, so the fallback to level 1 gives up without logging a line
    // of this form.
    EXPECT_EQ(scene.log.count("Level not found"), 2u);
}

}  // namespace
