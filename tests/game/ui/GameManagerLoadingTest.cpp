// The game manager's loading of levels from the level structure: missing templates, developer loads and
// reloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/content/resource_path.h"
#include "engine/render/renderer.h"
#include "engine/services/service_log.h"
#include "engine/ui/text.h"
#include "game/core/GameManager.h"
#include "game/core/NoPlayableLevelScreen.h"
#include "game/core/ReplayedLevel.h"
#include "game/core/ShadingManager.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/RoadScene.h"
#include "tests/game/support/TempContent.h"

namespace {

using gametest::RoadScene;

// A level that counts how often cancel() reaches it. The override does not call the base version,
// so a cancel changes nothing but the counter.
class CancelCountingLevel : public Level {
    PP_TYPE_INLINE(CancelCountingLevel, Level)

  public:
    int cancels = 0;
    void cancel() override { ++cancels; }
};

// Gives the list position of the loaded level, or 0 when no level is loaded or it has no
// definition. Positions count from 1, so 0 cannot be mistaken for a real level, and the helper may
// be called while the scene is empty.
int levelNumber(const RoadScene& scene) {
    const Level* level = scene.loaded();
    return level && level->levelDefinition ? level->levelDefinition->localLevelIndex : 0;
}

// Counts the critical error events sent with exactly this message, from the calls the service log
// has recorded. The argument count is tested before the arguments are indexed, so a recorded call
// with fewer than two arguments is passed over and never read out of range.
int errorEvents(const std::string& message) {
    int count = 0;
    for (const engine::ServiceCall& call : engine::ServiceLog::callsOf("EventAnalytics"))
        count += call.call == "addErrorEvent" && call.args.size() == 2 && call.args[0] == "Critical" &&
                 call.args[1] == message;
    return count;
}

// True when exactly one no-level screen exists and its label carries the expected message. Two
// stacked screens, or one without a label, read as false, so a test that expects the screen also
// fails when it was created twice.
bool noLevelScreenShown() {
    const std::vector<NoPlayableLevelScreen*> screens = engine::findObjectsOfType<NoPlayableLevelScreen>();
    if (screens.size() != 1) return false;
    const engine::Text* label = screens[0]->label.get();
    return label && label->text == NoPlayableLevelScreen::kMessage;
}

TEST(GameManagerLoadingTest, WithoutATemplateAtStoredIndexOneTheNextLevelIsPlayed) {
    RoadScene scene;
    // The paths are indexed from 0 and the levels from 1, so entry 0 belongs to level 1. The path
    // has to be set before start(), which begins the load.
    scene.levelPaths[0] = "";
    scene.start(1);
    EXPECT_TRUE(scene.log.containsLevel(engine::LogLevel::Error, "Level not found: 1"));
    ASSERT_NE(scene.loaded(), nullptr);
    EXPECT_EQ(levelNumber(scene), 2);
    EXPECT_EQ(scene.storedIndex(), 2);
    EXPECT_FALSE(noLevelScreenShown());
    // Skipping a level is counted as one critical event, although the stored index has moved
    // forward from 1 to 2 and nothing was reset.
    EXPECT_EQ(errorEvents("Game reset due to bug!"), 1);
}

TEST(GameManagerLoadingTest, AMissingTemplateElsewhereIsSkippedForTheNextLevel) {
    RoadScene scene;
    scene.levelPaths[2] = "";
    scene.start(3);
    ASSERT_NE(scene.loaded(), nullptr);
    EXPECT_EQ(scene.loaded()->levelDefinition->localLevelIndex, 4);
    EXPECT_EQ(scene.storedIndex(), 4) << "moved on past the skipped level";
    EXPECT_EQ(scene.log.count("Level not found: 3 (no level template named); it is skipped"), 1u);
    EXPECT_EQ(errorEvents("Game reset due to bug!"), 1);
    // The level events name level 4 alone. The skipped level 3 must not announce a start to either
    // of the helpers.
    EXPECT_EQ(scene.takeEvents(), (std::vector<std::string>{"first started 4", "second started 4"}));
}

TEST(GameManagerLoadingTest, AStructureThatNeverGivesALevelShowsTheNoLevelScreen) {
    // A list of zero levels, so that every index, here 7, finds no definition. This is a different
    // cause from a definition with an empty path, and the log line gives it as its reason.
    RoadScene scene(0);
    scene.start(7);
    EXPECT_EQ(scene.log.count("Level not found: 7 (no level definition)"), 1u);
    EXPECT_EQ(scene.log.count("no level of the level structure can be loaded"), 1u);
    EXPECT_TRUE(noLevelScreenShown());
    EXPECT_EQ(scene.storedIndex(), 7) << "the stored index is kept";
}

TEST(GameManagerLoadingTest, WithoutALevelStructureTheFallbackStopsAtTheNoLevelScreen) {
    RoadScene scene;
    // Activates the manager directly and not through start(), so the load runs without a level
    // structure having been set up for it.
    scene.managerObject->setActive(true);
    scene.frames(5);
    EXPECT_EQ(scene.log.count("Level not found"), 1u);
    EXPECT_TRUE(noLevelScreenShown());
    // Runs on well past the failure: a fallback that tried again every frame would raise the count
    // of "Level not found" above 1 here.
    scene.frames(30);
    EXPECT_EQ(scene.log.count("Level not found"), 1u);
}

// Level templates that cannot be used, as content may hold them; each names its file and the reason.
struct BrokenLevel {
    // The file name under tests/broken/, also used to label the case in a failure message.
    const char* name;
    // A piece of text that the log line naming the file has to contain as well.
    const char* reason;
    // The background read of a preload reports a malformed file by itself as well, so the loader's own
    // count is not pinned for that one.
    bool reportedOnce = true;
};
const BrokenLevel kBrokenLevels[] = {
    {"missing", "file not found"},
    {"malformed", "expected well-formed JSON", false},
    {"folder", "expected a regular file"},
    {"data_asset", "expected GameObject, found AudioClip"},
    {"no_level", "expected a level template"},
};

// Writes the files behind kBrokenLevels. Nothing is written for "missing", since its absence is
// the case. A new entry in the table needs its file here, or it will fail as a missing file and
// not for its own reason.
void writeBrokenLevels(const gametest::TempContent& content) {
    // The stored level index is a content asset too.
    content.write(RoadScene::kLevelIndexAsset,
                  R"({"type": "PersistedInt", "fields": {"key": "LevelIndex", "defaultValue": 1}})");
    // The text ends inside the component array, so the parser reaches the end of the file before
    // the object is closed.
    content.write("tests/broken/malformed", R"({"name": "Malformed", "components": [)");
    // A directory that bears the name a template file would have. The path exists, so a mere test
    // for existence would let it through.
    std::filesystem::create_directories(engine::ContentRoot::get() / "tests/broken/folder.json");
    // Well-formed JSON of another asset type, so it fails on its type and not on its syntax. The
    // next file goes one step further: it reads as an object but has no level component on it.
    content.write("tests/broken/data_asset", R"({"type": "AudioClip", "fields": {"length": 2}})");
    content.write("tests/broken/no_level", R"({"name": "NoLevel", "components": []})");
}

TEST(GameManagerLoadingTest, ALevelThatFailsToLoadIsReportedOnceWithItsFileAndTheGameGoesOn) {
    for (const BrokenLevel& broken : kBrokenLevels) {
        SCOPED_TRACE(broken.name);
        // The content is declared before the scene and filled first. The scene therefore finds the
        // files when it is built, and is destroyed before the content, as locals go in reverse
        // order.
        gametest::TempContent content;
        writeBrokenLevels(content);
        RoadScene scene;
        const std::string path = std::string("tests/broken/") + broken.name;
        scene.levelPaths[2] = path;
        scene.start(3);
        ASSERT_NE(scene.loaded(), nullptr);
        EXPECT_EQ(levelNumber(scene), 4) << "skipped as a missing level";
        EXPECT_EQ(scene.storedIndex(), 4);
        EXPECT_EQ(scene.log.count("Level not found: 3 (" + path + ".json); it is skipped"), 1u);
        // Counts the lines that hold both the file and the reason. The skip message holds the file
        // but not the reason: for "missing" it reads "Level not found: 3
        // (tests/broken/missing.json); it is skipped", without "file not found". It therefore does
        // not add to this count.
        size_t named = 0;
        for (const std::string& line : scene.log.texts())
            named += line.find(path + ".json") != std::string::npos &&
                     line.find(broken.reason) != std::string::npos;
        if (broken.reportedOnce)
            EXPECT_EQ(named, 1u) << ::testing::PrintToString(scene.log.texts());
        else
            EXPECT_GE(named, 1u) << ::testing::PrintToString(scene.log.texts());
        EXPECT_FALSE(noLevelScreenShown());
    }
}

TEST(GameManagerLoadingTest, WhenNoLevelOfTheListCanLoadAScreenSaysSoInsteadOfABlankFrame) {
    gametest::TempContent content;
    writeBrokenLevels(content);
    // The list is as long as the table, so levels 1 to 5 take one broken template each and the
    // search for a playable level finds none.
    RoadScene scene(static_cast<int>(std::size(kBrokenLevels)));
    for (size_t k = 0; k < std::size(kBrokenLevels); ++k)
        scene.levelPaths[k] = std::string("tests/broken/") + kBrokenLevels[k].name;
    scene.start(1);
    EXPECT_EQ(scene.loaded(), nullptr);
    EXPECT_TRUE(noLevelScreenShown());
    EXPECT_EQ(scene.log.count("no level of the level structure can be loaded"), 1u);
    EXPECT_EQ(scene.storedIndex(), 1);
    for (const BrokenLevel& broken : kBrokenLevels) {
        const std::string file = std::string("tests/broken/") + broken.name + ".json";
        // Looks for the end of the skip message, from the file name on. The level number is left
        // out, so the check does not depend on the order of the table.
        EXPECT_EQ(scene.log.count(file + "); it is skipped"), 1u) << broken.name;
        // The loader's own report: the file, then where in it and why.
        const size_t named = scene.log.count(file + ": ");
        if (broken.reportedOnce)
            EXPECT_EQ(named, 1u) << broken.name;
        else
            EXPECT_GE(named, 1u) << broken.name;
    }
    // The screen covers the whole frame, above the game's own screens.
    NoPlayableLevelScreen* screen = engine::findObjectsOfType<NoPlayableLevelScreen>().front();
    const engine::Canvas* canvas = screen->getComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder, 100);
    // A second's worth of further frames at 60 per second. The message must still stand at one,
    // which shows that the failed search is not repeated while the screen is up.
    scene.frames(60);
    EXPECT_EQ(scene.log.count("no level of the level structure can be loaded"), 1u) << "no further attempts";
}

// A level list in content (the real loading path: list file, definitions, templates read on demand) of
// six levels on a looping road; the broken ones name truncated template files of their own.
struct SkipCase {
    const char* name;
    // Positions count from 1, as the stored index does.
    std::vector<int> broken;  // list positions whose template cannot load
    // May lie below 1 or far beyond the six levels. On the looped road an index n at or above 1
    // plays position (n - 1) % 6 + 1, so 502 gives 501 % 6 + 1 = 4.
    int stored;               // the stored index the run starts from
    // (list position played, stored index) for the first load and each advance after it; empty when no
    // level can load.
    std::vector<std::pair<int, int>> plays;
    // Counts levels and not encounters: a broken level that comes round again on a later pass adds
    // no second line.
    size_t skippedReports;  // lines reporting a skipped level
    // One search for a playable level sends at most one event, however many levels it skips. With
    // levels 3 and 4 broken there are two reports but a single event.
    int events;             // critical error events
};
// The plays follow from the loop of six. With level 2 broken and stored, index 2 is skipped and 3
// plays. Indices 3 to 6 play their own positions, 7 plays position 1, 8 falls on the broken level
// 2 again, and so 9 plays position 3. The stored index keeps the skipped steps, which is why 8
// does not appear.
const SkipCase kSkipCases[] = {
    {"the first level broken, stored at it", {1}, 1, {{2, 2}, {3, 3}}, 1, 1},
    {"a middle level broken, stored at it", {3}, 3, {{4, 4}, {5, 5}}, 1, 1},
    {"stored behind a broken level", {3}, 2, {{2, 2}, {4, 4}, {5, 5}}, 1, 1},
    {"stored past a broken level", {3}, 5, {{5, 5}, {6, 6}}, 0, 0},
    {"the last level broken: the next pass goes on", {6}, 6, {{1, 7}, {2, 8}}, 1, 1},
    {"two broken in a row", {3, 4}, 3, {{5, 5}, {6, 6}}, 2, 1},
    {"far along the looped road", {4}, 502, {{5, 503}, {6, 504}, {1, 505}}, 1, 1},
    {"the broken level met again on the next pass",
     {2},
     2,
     {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {1, 7}, {3, 9}},
     1,
     1},
    {"a stored index below 1 starts at level 1", {}, -5, {{1, 1}, {2, 2}}, 0, 0},
    {"every level broken", {1, 2, 3, 4, 5, 6}, 4, {}, 6, 1},
};

// Gives a path without its extension, as a definition holds it; the log check adds ".json". One
// path per position lets the reports be counted level by level.
std::string brokenTemplate(int position) {
    return "tests/skip/broken_" + std::to_string(position);
}

// Builds the level list as one JSON text with six children. Broken positions point to a truncated
// file of their own, while the working ones share the ordinary road template. It must run before
// the scene starts, because the list is read from these files.
void writeSkipList(const gametest::TempContent& content, const SkipCase& c) {
    content.write(RoadScene::kLevelIndexAsset,
                  R"({"type": "PersistedInt", "fields": {"key": "LevelIndex", "defaultValue": 1}})");
    std::string children;
    for (int position = 1; position <= 6; ++position) {
        const bool broken = std::find(c.broken.begin(), c.broken.end(), position) != c.broken.end();
        if (broken) content.write(brokenTemplate(position), R"({"name": "Broken", "components": [)");
        // A comma goes before every child but the first, since JSON allows none after the last
        // one.
        if (position > 1) children += ",";
        children += R"({"name": "Level )" + std::to_string(position) +
                    R"(", "components": [{"type": "LevelDefinition", "fields": {"levelPrefabPath": ")" +
                    (broken ? brokenTemplate(position) : std::string("tests/road/level")) + R"("}}]})";
    }
    content.write("tests/skip/levels",
                  R"({"name": "Levels", "components": [{"type": "LevelDefinitionList"}], "children": [)" +
                      children + "]}");
}

TEST(GameManagerLoadingTest, ALevelThatCannotLoadIsSkippedAndTheStoredIndexNeverGoesBack) {
    for (const SkipCase& c : kSkipCases) {
        SCOPED_TRACE(c.name);
        gametest::TempContent content;
        writeSkipList(content, c);
        RoadScene scene;
        // Makes the scene read its levels from the written list file. It has to be set before
        // start().
        scene.listTemplate = "tests/skip/levels";
        scene.start(c.stored);
        // Starts from the stored value and not from 1, so the rule that the index never goes back
        // also covers the first load. For the case stored at -5 the first load raises it to 1.
        int highest = c.stored;
        for (size_t k = 0; k < c.plays.size(); ++k) {
            // The first entry is the load that start() made, so an advance is needed only from the
            // second entry on.
            if (k > 0) {
                scene.act(
                    [&scene] { scene.manager->handleAdvanceLevel(false, true, false, false, nullptr); });
                // A failed ASSERT leaves the whole test function and not just this case, so the
                // cases after it are not run. It is used where going on would mean reading a level
                // that is not there.
                ASSERT_TRUE(scene.runUntilStarted()) << "advance " << k;
            }
            ASSERT_NE(scene.loaded(), nullptr) << "load " << k;
            EXPECT_EQ(levelNumber(scene), c.plays[k].first) << "load " << k;
            EXPECT_EQ(scene.storedIndex(), c.plays[k].second) << "load " << k;
            EXPECT_EQ(scene.loaded()->getDisplayLevelIndex(), scene.storedIndex())
                << "the number shown is the stored index, load " << k;
            EXPECT_GE(scene.storedIndex(), highest) << "load " << k;
            highest = scene.storedIndex();
        }
        if (!c.plays.empty()) {
            // A restart loads the played level again, with no new report.
            scene.act([&scene] { scene.manager->startTask(scene.manager->reloadLevel()); });
            ASSERT_TRUE(scene.runUntilStarted());
            EXPECT_EQ(levelNumber(scene), c.plays.back().first);
        }
        // Gives a late retry or a second report time to appear before the counts are taken.
        scene.frames(30);
        EXPECT_EQ(noLevelScreenShown(), c.plays.empty());
        if (c.plays.empty()) {
            EXPECT_EQ(scene.loaded(), nullptr);
            EXPECT_EQ(scene.storedIndex(), c.stored) << "kept for when the content is mended";
            EXPECT_EQ(scene.log.count("no level of the level structure can be loaded"), 1u);
        }
        EXPECT_EQ(scene.log.count("it is skipped"), c.skippedReports)
            << ::testing::PrintToString(scene.log.texts());
        // At most one report per file, and not exactly one, because a run may never reach the
        // broken level: stored at 5 with level 3 broken, it plays 5 and 6 and reports nothing.
        for (int position : c.broken) {
            const std::string file = brokenTemplate(position) + ".json";
            size_t named = 0;
            for (const std::string& line : scene.log.texts())
                named +=
                    line.find(file) != std::string::npos && line.find("it is skipped") != std::string::npos;
            EXPECT_LE(named, 1u) << file;
        }
        EXPECT_EQ(errorEvents("Game reset due to bug!"), c.events);
        EXPECT_EQ(scene.log.count("Game reset"), 0u) << "nothing is reset";
    }
}

TEST(GameManagerLoadingTest, ALevelWithNothingToTapIsReportedOnceWhenItLoads) {
    RoadScene scene(3);
    // Builds a level with a button on a child object, so there is something to tap. It goes to
    // level 1, while levels 2 and 3 keep the ordinary template that has nothing.
    gametest::ScopedTemplate tappable{"tests/road/tappable", [](engine::GameObject& root) {
                                          root.addComponent<Level>();
                                          engine::GameObject* area =
                                              engine::GameObject::create("Area", &root.transform());
                                          area->addComponent<engine::Button>();
                                      }};
    scene.levelPaths[0] = tappable.path();
    scene.start(1);
    EXPECT_EQ(scene.log.count("has nothing to tap"), 0u);
    // Moves to level 2 and then to level 3. Both loads use the same template, and the warning is
    // expected from the first of them alone.
    for (int k = 0; k < 2; ++k) {
        scene.act([&scene] { scene.manager->loadNextLevel(); });
        scene.runUntilStarted();
    }
    EXPECT_EQ(levelNumber(scene), 3);
    EXPECT_EQ(scene.log.count("Level \"tests/road/level\" has nothing to tap"), 1u)
        << "levels 2 and 3 share their template";
}

TEST(GameManagerLoadingTest, ADeveloperLoadStoresItsIndexUnderLevelIndexAfterLoading) {
    RoadScene scene(15);
    scene.start(1);
    scene.takeEvents();
    GameManager* manager = scene.manager;
    // The developer load keeps its index in the settings store under "LevelIndex", apart from the
    // stored index of the player. The checks below read both, to show that 12 goes to the one
    // while the other stays at 1.
    scene.act([manager] { manager->startTask(manager->debugLoadLevel(12)); });
    EXPECT_FALSE(scene.transitionRunning()) << "no cover";
    EXPECT_FALSE(scene.settings.store().hasKey("LevelIndex")) << "written only once the level has loaded";
    scene.runUntilStarted();
    EXPECT_EQ(levelNumber(scene), 12);
    scene.frames(3);  // the load ends with the level's life cycle
    EXPECT_EQ(scene.settings.store().getInt("LevelIndex"), 12);
    EXPECT_EQ(scene.storedIndex(), 1) << "the player's progress is not touched";
    // Opens the store again, so that the next read shows what was saved and not what was merely
    // held in memory.
    scene.settings.reopen();
    EXPECT_EQ(scene.settings.store().getInt("LevelIndex"), 12) << "saved to disk";
}

TEST(GameManagerLoadingTest, DeveloperNavigationMovesThroughTheStructure) {
    RoadScene scene(6);
    scene.start(1);
    // At level 1 there is nothing to go back to; the step ends with level 1 loaded and does not
    // fall to 0.
    scene.act([&scene] { scene.manager->loadPrevLevel(); });
    scene.runUntilStarted();
    EXPECT_EQ(levelNumber(scene), 1) << "level 1 has no level before it";

    scene.act([&scene] { scene.manager->loadNextLevel(); });
    scene.runUntilStarted();
    EXPECT_EQ(levelNumber(scene), 2);
    EXPECT_EQ(scene.storedIndex(), 2);

    // From level 2 forward to 3 and back to 2. The stored index rises to 3 with the first step and
    // stays there on the second, so the level played and the stored index now differ.
    scene.act([&scene] { scene.manager->loadNextLevel(); });
    scene.runUntilStarted();
    scene.act([&scene] { scene.manager->loadPrevLevel(); });
    scene.runUntilStarted();
    EXPECT_EQ(levelNumber(scene), 2);
    EXPECT_EQ(scene.storedIndex(), 3) << "going back does not move the stored index";

    int hooked = 0;
    // With this hook set, the step to the next level calls it and does not move the stored index.
    // The counter is captured by reference and shows a single call.
    scene.loaded()->willInterceptDestroy = [&hooked] { ++hooked; };
    scene.act([&scene] { scene.manager->loadNextLevel(); });
    scene.frames(5);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(scene.storedIndex(), 3) << "the level's hook decides instead";
}

TEST(GameManagerLoadingTest, PreloadingTheNextLevelLoadsItsTemplateInTheBackground) {
    RoadScene scene(3);
    gametest::ScopedTemplate other{"tests/road/other_level",
                                   [](engine::GameObject& root) { root.addComponent<Level>(); }};
    // Gives level 2 a template of its own. If it shared the template of level 1, that would be
    // loaded already and the preload would have nothing to show.
    scene.levelPaths[1] = other.path();
    scene.start(1);
    LevelDefinition* second = scene.structure->getLevel(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->cachedLevelPrefab.get(), nullptr);
    // The preload goes by the stored index, so this is moved to 2 first while level 1 goes on
    // playing.
    scene.structure->incrementLevelIndex();
    scene.manager->preloadNextLevel();
    // The read runs in the background, so some frames must pass before the definition holds the
    // template.
    scene.frames(5);
    EXPECT_NE(second->cachedLevelPrefab.get(), nullptr);
    EXPECT_TRUE(scene.log.contains("to preload level"));
    EXPECT_EQ(levelNumber(scene), 1) << "only the template is loaded";
}

// A reload begun between frames (as the app's bots do) unloads in one frame; the old level is destroyed only
// at the end of the next, when the load already runs. The load must build a new level, not adopt the old.
TEST(GameManagerLoadingTest, AReloadBegunBetweenFramesLoadsANewLevel) {
    RoadScene scene(2);
    scene.start(1);
    // A handle reads null once its level is destroyed, while a plain pointer would be left
    // dangling. That makes it possible to ask below whether the old level is gone.
    const engine::Handle<Level> old(scene.loaded());
    ASSERT_NE(old.get(), nullptr);
    // Started directly and not through act(), because the point of the test is a reload that
    // begins between two frames.
    scene.manager->startTask(scene.manager->reloadLevel());
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(old.get(), nullptr);
    Level* loaded = scene.loaded();
    ASSERT_NE(loaded, nullptr);
    // Catches the adoption of the old level: that one would still be found for a moment, but
    // already marked for destruction.
    EXPECT_FALSE(loaded->isDestroyRequested());
    EXPECT_EQ(levelNumber(scene), 1);
    scene.frames(3);
    EXPECT_EQ(scene.loaded(), loaded) << "the new level stays loaded";
}

TEST(GameManagerLoadingTest, UnloadLevelAndCancelsUnloadsBehindTheCoverAndRunsTheAction) {
    RoadScene scene(2);
    gametest::ScopedTemplate counting{"tests/road/cancel_level", [](engine::GameObject& root) {
                                          root.addComponent<CancelCountingLevel>();
                                      }};
    scene.levelPaths[0] = counting.path();
    scene.start(1);
    auto* level = dynamic_cast<CancelCountingLevel*>(scene.loaded());
    ASSERT_NE(level, nullptr);
    const engine::Handle<Level> handle(level);
    // Puts a completion screen up, so that the unloading has a screen to remove as well as a
    // level.
    scene.manager->showLevelComplete(false);
    int ran = 0;
    // The checks inside the action run at the moment it is called. They show that level and screen
    // are already gone by then, and not merely some time later.
    scene.manager->unloadLevelAnd([&] {
        ++ran;
        EXPECT_EQ(scene.loaded(), nullptr);
        EXPECT_EQ(scene.screen(), nullptr);
    });
    // The level is cancelled at once, before a frame has run. It still exists behind the fading
    // cover, so the plain pointer may be read here, but not after the action has run.
    EXPECT_EQ(level->cancels, 1);
    EXPECT_TRUE(scene.transitionRunning());
    // After 0.25 s the cover is still fading in. Half a second more makes 0.75 s, by which time
    // the action has run, once.
    scene.seconds(0.25f);
    EXPECT_EQ(ran, 0) << "the cover fades in first";
    scene.seconds(0.5f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(handle.get(), nullptr);
    scene.seconds(2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(scene.transitionRunning());
}

TEST(GameManagerLoadingTest, TransitionAndDropsTheScreenOnlyWhenAsked) {
    // Runs the same steps with and without dropping the screen, in a new scene each time, so
    // nothing carries over from the first pass.
    for (bool hideUi : {false, true}) {
        RoadScene scene(2);
        scene.start(1);
        auto* complete = dynamic_cast<UIComplete*>(scene.manager->showLevelComplete(false));
        const engine::Handle<UIComplete> screen(complete);
        int ran = 0;
        scene.manager->transitionAnd([&ran] { ++ran; }, hideUi, nullptr);
        scene.seconds(1);
        EXPECT_EQ(ran, 1) << hideUi;
        // Compares the two truth values: the screen must be gone when hideUi is true and still be
        // there when it is false.
        EXPECT_EQ(screen.get() == nullptr, hideUi) << hideUi;
        EXPECT_NE(scene.loaded(), nullptr) << "the level stays";
    }
}

// Notes, when it starts (the level's first frame), whether its renderer already draws in the toon style.
class ShaderProbe : public engine::Behaviour {
    PP_TYPE_INLINE(ShaderProbe, engine::Behaviour)
  public:
    bool toonAtStart = false;

  protected:
    // Reads the material once and keeps the answer, so a change of style after this moment cannot
    // make the test pass. An object without a renderer gives false; one with a renderer needs at
    // least one material, since entry 0 is read unchecked.
    void start() override {
        const auto* renderer = gameObject().getComponent<engine::MeshRenderer>();
        toonAtStart = renderer && renderer->sharedMaterials()[0]->shader().name() == "Toon";
    }
};

TEST(GameManagerLoadingTest, ALoadedLevelIsRestyledBeforeItsFirstFrame) {
    RoadScene scene(1);
    gametest::ScopedTemplate wooden{"tests/road/wooden", [](engine::GameObject& root) {
                                        root.addComponent<Level>();
                                        engine::GameObject* prop =
                                            engine::GameObject::create("Prop", &root.transform());
                                        // The prop starts with the standard shader. Its material
                                        // has the same shader and name as the one in the group
                                        // below, which is what the restyling has to match.
                                        prop->addComponent<engine::MeshRenderer>()->setSharedMaterial(
                                            engine::Material::create("Standard", "Wood"));
                                        prop->addComponent<ShaderProbe>();
                                    }};
    // The shading manager and its group are in place before start(), because the level must be
    // restyled while it loads, ahead of its first frame.
    auto* shading = engine::GameObject::create("ShadingManager")->addComponent<ShadingManager>();
    ShadingManager::Group group;
    group.standardMaterials.push_back(engine::Material::create("Standard", "Wood"));
    group.toonMaterials.push_back(engine::Material::create("Toon", "Wood"));
    shading->groups.push_back(group);
    scene.levelPaths[0] = wooden.path();
    scene.start(1);
    ASSERT_NE(scene.loaded(), nullptr);
    // The probe sits on a child of the level, so it is looked for from the level's transform
    // downwards.
    const auto* probe = TransformUtils::find<ShaderProbe>(&scene.loaded()->transform());
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->toonAtStart);
    EXPECT_TRUE(shading->mustBeToon);
}

}  // namespace
