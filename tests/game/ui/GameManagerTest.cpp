#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/GameStartHandler.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelStructureManager.h"
#include "game/core/PrefabRefs.h"
#include "game/core/ReloadLevelCompletionHandler.h"
#include "game/ui/LevelUI.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UITransition.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

// The fixed step of the tests, in seconds. Time therefore passes only as a test asks for it: 12
// frames are 0.2 s of game time.
constexpr float kFrame = 1.f / 60.f;

TEST(GameManagerTest, InstanceIsSetWhenItWakesAndReadsNoneOnceDestroyed) {
    engine::LogCapture log;
    engine::Engine engine;
    EXPECT_EQ(GameManager::Instance(), nullptr);
    // Created inactive, so that adding the component does not wake it. This separates a manager
    // that merely exists from one that is awake, and only the second may be the instance.
    engine::GameObject* inactive = engine::GameObject::createInactive("GameManager");
    GameManager* manager = inactive->addComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), nullptr) << "not awake yet";
    inactive->setActive(true);
    EXPECT_EQ(GameManager::Instance(), manager);
    engine::destroy(inactive);
    // The destruction is requested on the line before; the instance is read after a frame has run,
    // when it must be null.
    engine.step(0.02f);
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

// Writes down the level events a forwarder delivers, with its own name.
class RecordingHelper : public AnalyticsHelper {
  public:
    std::string label;
    // Points to a list owned by the test and is used unchecked, so it must be set before the first
    // event arrives. Helpers that share a list show the order among them.
    std::vector<std::string>* events = nullptr;
    // Writes the label and the index, as in "first started 2", and ignores the other arguments.
    void onLevelStarted(int index, bool, const std::string&, int) override {
        events->push_back(label + " started " + std::to_string(index));
    }
    void onLevelComplete(int index, bool, const std::string&, int) override {
        events->push_back(label + " complete " + std::to_string(index));
    }
};

// Clears the flag while the start-up is running and not before it. It passes the test only if the
// manager reads the flag after its start handlers have been called. It reaches the manager through
// Instance(), so the manager must be awake by then.
class ClearingStartHandler : public GameStartHandler {
  public:
    int calls = 0;
    void startGame() override {
        ++calls;
        GameManager::Instance()->loadLevelOnStart = false;
    }
};

// A level structure over definitions made in the test; the stored index is a plain number.
class TestStructure : public LevelStructureManager {
  public:
    // Level n is entry n - 1. The pointers are not owned: the definitions are components of
    // objects in the scene.
    std::vector<LevelDefinition*> levels;
    int stored = 1;
    int initializations = 0;
    void initialize() override { ++initializations; }
    int getLevelIndex() override { return stored; }
    int getMaxLevelIndex() override { return int(levels.size()); }
    // Indices count from 1; 0 and anything beyond the list give null and do not loop round, unlike
    // a road that repeats.
    LevelDefinition* getLevel(int index) override {
        return index >= 1 && index <= int(levels.size()) ? levels[index - 1] : nullptr;
    }
};

// Counts the starts to show that a level is started once per load. The override does not call the
// base version.
class CountingLevel : public Level {
    PP_TYPE_INLINE(CountingLevel, Level)
  public:
    int startCount = 0;
    void startLevel() override { ++startCount; }
};

// Sets up a camera, the prefab registry and a manager that is not awake yet. The log and the
// engine are declared ahead of the templates, so the templates are removed while the engine still
// exists.
class GameManagerStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tweens and input are global state that outlives a single engine, so they are cleared
        // before and after each test.
        engine::Tweens::reset();
        engine::Input::reset();
        engine::GameObject* camera = engine::GameObject::create("Main Camera");
        camera->tag = "MainCamera";
        // The manager takes its default camera colour from this background when it wakes, so the
        // camera must exist and be coloured before the manager is activated. The blue of 0.6 is
        // checked in the start-up test.
        camera->addComponent<engine::Camera>()->backgroundColor = {0.2f, 0.4f, 0.6f, 1};

        refs = engine::GameObject::create("Registry")->addComponent<PrefabRefs>();
        refs->gameTransition = PrefabRefs::Template(transition.path());
        refs->levelUi = PrefabRefs::Template(hud.path());
        refs->levelCompleteUi = PrefabRefs::Template(completeScreen.path());

        managerObject = engine::GameObject::createInactive("GameManager");
        manager = managerObject->addComponent<GameManager>();
        // The order of adding matters: the tests expect the events of "first" ahead of those of
        // "second".
        for (const char* label : {"first", "second"}) {
            auto* helper = managerObject->addComponent<RecordingHelper>();
            helper->label = label;
            helper->events = &events;
        }
    }
    void TearDown() override {
        // One test turns logging off for the whole process. Turning it on again here keeps that
        // from silencing the next test, even when the test ended early.
        engine::Log::setEnabled(true);
        engine::Tweens::reset();
        engine::Input::reset();
    }
    void frames(int n) { engine.runFrames(n, kFrame); }
    int transitionCount() { return int(engine::findObjectsOfType<UITransition>().size()); }

    engine::LogCapture log;
    engine::Engine engine;
    // The cover image sits on a child of the transition's root, and the opening test reads its
    // colour through the transition's own image reference.
    gametest::ScopedTemplate transition{"tests/core/game_transition", [](engine::GameObject& root) {
                                            root.addComponent<engine::Canvas>();
                                            root.addComponent<UITransition>();
                                            engine::GameObject* cover =
                                                engine::GameObject::create("Cover", &root.transform());
                                            cover->addComponent<engine::Image>();
                                        }};
    gametest::ScopedTemplate hud{"tests/core/manager_hud",
                                 [](engine::GameObject& root) { root.addComponent<LevelUI>(); }};
    gametest::ScopedTemplate completeScreen{
        "tests/core/manager_complete", [](engine::GameObject& root) { root.addComponent<UIComplete>(); }};
    // These plain pointers are set in SetUp and belong to the engine's scene; nothing here deletes
    // them.
    PrefabRefs* refs = nullptr;
    engine::GameObject* managerObject = nullptr;
    GameManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(GameManagerStartTest, WithLoggingOffTheStartLineIsTheLastLine) {
    manager->debugLoggingEnabled = false;
    manager->loadLevelOnStart = false;
    managerObject->setActive(true);
    frames(3);
    // Written while logging is off, so it must not appear. If it did, it would be the last line in
    // place of the start line.
    engine::Log::info("after start");
    // Turned on again before the checks. The lines captured so far are not changed by this.
    engine::Log::setEnabled(true);
    ASSERT_FALSE(log.texts().empty());
    EXPECT_EQ(log.texts().back(), "Starting GameManager. Logging enabled: False");
    EXPECT_TRUE(manager->initialized);
}

TEST_F(GameManagerStartTest, StartUpSetsTheLogTweensTouchesAndFrameRate) {
    manager->loadLevelOnStart = false;
    manager->multiTouchEnabled = false;
    // Set to the opposite of what the start-up must leave behind, so that the check below cannot
    // pass on a value that was there already.
    engine::Input::setSimulateMouseWithTouches(false);
    managerObject->setActive(true);
    frames(1);
    EXPECT_TRUE(log.contains("Starting GameManager. Logging enabled: True"));
    EXPECT_TRUE(engine::Log::enabled());
    const engine::TweenSettings& tweens = engine::Tweens::settings();
    EXPECT_FALSE(tweens.recycleTweens);
    EXPECT_TRUE(tweens.useSafeMode);
    EXPECT_EQ(tweens.logBehaviour, engine::TweenLogBehaviour::ErrorsOnly);
    EXPECT_EQ(tweens.safeModeLogBehaviour, engine::SafeModeLogBehaviour::None);
    EXPECT_FALSE(tweens.debugMode);
    EXPECT_TRUE(engine::Input::simulateMouseWithTouches());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(manager->defaultCameraColor.b, 0.6f) << "the main camera's background when it woke";
    EXPECT_EQ(manager->analyticsHelpers.size(), 2u);
}

TEST_F(GameManagerStartTest, AStartHandlerThatClearsLoadLevelOnStartPreventsTheOpeningTransition) {
    auto* handler = managerObject->addComponent<ClearingStartHandler>();
    // A level stands ready in the scene, so an empty level field afterwards means that the load
    // was prevented and not that there was nothing to load.
    engine::GameObject::create("Level")->addComponent<CountingLevel>();
    managerObject->setActive(true);
    frames(10);
    EXPECT_EQ(handler->calls, 1);
    EXPECT_EQ(transitionCount(), 0);
    EXPECT_EQ(manager->level.get(), nullptr) << "no level load";
    EXPECT_TRUE(events.empty());
}

TEST_F(GameManagerStartTest, TheOpeningTransitionIsOpaqueAtOnceAndTheSceneLevelLoadsBehindIt) {
    manager->gameOpenTransitionColor = {0.1f, 0.2f, 0.3f, 1};
    auto* level = engine::GameObject::create("Level")->addComponent<CountingLevel>();
    managerObject->setActive(true);
    // A single frame, to catch the cover before it could have faded in: it must be fully opaque at
    // once, in the colour set above.
    frames(1);
    auto transitions = engine::findObjectsOfType<UITransition>();
    ASSERT_EQ(transitions.size(), 1u);
    engine::Image* cover = transitions[0]->image.get();
    ASSERT_NE(cover, nullptr);
    EXPECT_FLOAT_EQ(cover->color().a, 1);
    EXPECT_FLOAT_EQ(cover->color().g, 0.2f);

    frames(10);
    EXPECT_EQ(manager->level.get(), level) << "a level on a root of the scene is used as it is";
    EXPECT_EQ(level->startCount, 1);
    // The level placed in the scene has no definition, and its events carry the index 0.
    EXPECT_EQ(events, (std::vector<std::string>{"first started 0", "second started 0"}))
        << "both forwarders, in the order collected";
    engine.runSeconds(2, kFrame);
    EXPECT_EQ(transitionCount(), 0) << "the transition uncovers and ends";
}

TEST_F(GameManagerStartTest, ALevelIsMadeFromTheDefinitionAtTheStoredIndexAndReloadedByItsHandler) {
    // Counts how often the template is built and not how many levels are made from it. The lambda
    // holds it by reference, so it is declared before the template.
    int builds = 0;
    gametest::ScopedTemplate levelTemplate{"tests/core/manager_level", [&builds](engine::GameObject& root) {
                                               ++builds;
                                               root.addComponent<CountingLevel>();
                                               root.addComponent<ReloadLevelCompletionHandler>();
                                           }};
    auto* structure = engine::GameObject::create("Structure")->addComponent<TestStructure>();
    for (int k = 1; k <= 2; ++k) {
        auto* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
        // Both definitions use the same template and differ in their index alone, so the checks
        // tell them apart by the definition and not by the look of the level.
        definition->levelPrefabPath = levelTemplate.path();
        definition->localLevelIndex = k;
        structure->levels.push_back(definition);
    }
    // The stored index counts from 1, so 2 must give the definition at entry 1. It is set before
    // the manager is activated and reads it.
    structure->stored = 2;
    manager->levelStructure = structure;
    managerObject->setActive(true);
    frames(12);

    EXPECT_EQ(structure->initializations, 1);
    auto* first = dynamic_cast<CountingLevel*>(manager->level.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->levelDefinition.get(), structure->levels[1]);
    EXPECT_EQ(first->levelIndex, 2);
    EXPECT_EQ(first->startCount, 1);
    EXPECT_TRUE(log.contains("Loading level 2"));

    // Taken before the level is finished, as the plain pointer must not be used once the reload
    // has destroyed the level.
    const engine::Handle<Level> firstHandle(first);
    ASSERT_TRUE(first->finishLevelWithSuccess());
    engine.runSeconds(1, kFrame);  // the cover fades in over 0.5 s, then the reload runs
    auto* second = dynamic_cast<CountingLevel*>(manager->level.get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(firstHandle.get(), nullptr) << "the finished instance is gone; this is a new one";
    EXPECT_EQ(second->levelDefinition.get(), structure->levels[1]) << "the same stored index";
    EXPECT_EQ(second->startCount, 1);
    EXPECT_EQ(builds, 1) << "the template was loaded once";
    EXPECT_EQ(events, (std::vector<std::string>{"first started 2", "second started 2", "first started 2",
                                                "second started 2"}))
        << "no completion screen or event: the handler reloads";
}

// Over a run of many levels the loaded templates stay bounded: once a level is made, the template of the
// level played before goes, unless the playing or the next level uses the same one.
TEST_F(GameManagerStartTest, TheTemplatesOfFinishedLevelsAreReleasedAndTheLoadedCountStaysBounded) {
    constexpr int kLevels = 16;
    // One entry more than there are levels, so that the level number is the index; entry 0 stays
    // unused.
    std::vector<int> builds(kLevels + 1, 0);
    std::vector<std::unique_ptr<gametest::ScopedTemplate>> templates;
    // Levels 5 and 6 (and 10, 11 and 12) play one template each; level 15 plays level 13's again.
    auto templateOf = [](int k) { return k == 6 ? 5 : k == 11 || k == 12 ? 10 : k == 15 ? 13 : k; };
    // Registers a template for each of the 16 levels, including those that play another level's.
    // The unused ones must never be built, which the last loop checks.
    for (int k = 1; k <= kLevels; ++k)
        templates.push_back(std::make_unique<gametest::ScopedTemplate>(
            "tests/core/run_level_" + std::to_string(k), [&builds, k](engine::GameObject& root) {
                ++builds[size_t(k)];
                root.addComponent<CountingLevel>();
                root.addComponent<ReloadLevelCompletionHandler>();
            }));
    auto* structure = engine::GameObject::create("Structure")->addComponent<TestStructure>();
    for (int k = 1; k <= kLevels; ++k) {
        auto* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
        // Level 12, for example, plays template 10, which is entry 9 of the list.
        definition->levelPrefabPath = templates[size_t(templateOf(k) - 1)]->path();
        definition->localLevelIndex = k;
        structure->levels.push_back(definition);
    }
    manager->levelStructure = structure;
    managerObject->setActive(true);
    frames(12);

    // The number of loaded templates as each level plays, with level k at entry k - 1. The
    // comparison after the run takes the second level as its measure, not the first.
    std::vector<size_t> loaded;
    for (int k = 1; k <= kLevels; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        Level* playing = manager->level.get();
        ASSERT_NE(playing, nullptr);
        ASSERT_EQ(playing->levelDefinition.get(), structure->levels[size_t(k - 1)]);
        loaded.push_back(engine::Resources::loadedCount());
        EXPECT_TRUE(engine::Resources::isLoaded(templates[size_t(templateOf(k) - 1)]->path()));
        // The template of level k - 2 must be gone unless level k plays it too. At level 7 that of
        // level 5 is gone, while at level 15 the template of level 13 is in use again and the
        // check is left out.
        if (k >= 3 && templateOf(k - 2) != templateOf(k)) {
            EXPECT_FALSE(engine::Resources::isLoaded(templates[size_t(templateOf(k - 2) - 1)]->path()))
                << "the template of the level two back";
        }
        if (k == kLevels) break;
        // The index is moved on before the level is finished, because the completion handler
        // reloads whatever level the stored index names. In the other order it would play level k
        // again.
        structure->stored = k + 1;
        ASSERT_TRUE(playing->finishLevelWithSuccess());
        engine.runSeconds(1, kFrame);
    }
    // The count after the second level (the screens' templates and the playing level's) holds for the whole
    // run, but for one more while a template is kept for the next level (at level 14).
    for (size_t k = 1; k < loaded.size(); ++k)
        EXPECT_LE(loaded[k], loaded[1] + (k + 1 == 14 ? 1 : 0)) << "level " << k + 1;
    // A template shared by neighbouring levels is built once, for the level that owns it. Level 5
    // counts 1, and level 6, which borrows from it, counts 0. Template 13 also counts 1, as it is
    // kept through level 14 for level 15.
    for (int k = 1; k <= kLevels; ++k)
        EXPECT_EQ(builds[size_t(k)], templateOf(k) == k ? 1 : 0)
            << "a template that the playing or the next level uses too is kept, so it loads once";
}

// A structure that hands out one definition for every index, writing the asked index into it when it
// hands it out to play (and only then).
class SharedDefinitionStructure : public LevelStructureManager {
  public:
    LevelDefinition* shared = nullptr;
    int stored = 1;
    void initialize() override {}
    int getLevelIndex() override { return stored; }
    int getMaxLevelIndex() override { return 100; }
    // Asking has a side effect: the shared definition takes on the index asked for, and with it
    // the level being played, which refers to the same object.
    LevelDefinition* getLevel(int index) override {
        shared->localLevelIndex = index;
        shared->playableLocalLevelIndex = index;
        shared->playableGlobalLevelIndex = index;
        return shared;
    }
    // Looks a level up without writing the index, so the manager can examine the next level
    // without renumbering the current one.
    LevelDefinition* findLevel(int) override { return shared; }
};

TEST_F(GameManagerStartTest, ReleasingTemplatesLeavesASharedDefinitionAtThePlayingLevelsIndex) {
    gametest::ScopedTemplate level("tests/core/shared_definition_level",
                                   [](engine::GameObject& root) { root.addComponent<CountingLevel>(); });
    auto* structure = engine::GameObject::create("Structure")->addComponent<SharedDefinitionStructure>();
    structure->shared = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
    structure->shared->levelPrefabPath = level.path();
    // Level 7 plays, and the release of templates has to look at level 8. Had it asked through
    // getLevel(8), both checks below would read 8.
    structure->stored = 7;
    manager->levelStructure = structure;
    managerObject->setActive(true);
    frames(12);
    Level* playing = manager->level.get();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->getDisplayLevelIndex(), 7) << "the look at level 8 does not renumber level 7";
    EXPECT_EQ(structure->shared->localLevelIndex, 7);
}

TEST_F(GameManagerStartTest, DelayedActionsAndUserDimensionsWaitOnGameTimeAndTheServices) {
    manager->loadLevelOnStart = false;
    managerObject->setActive(true);
    // The analytics services are global, so they are put back to their uninitialised state;
    // otherwise an earlier test could have made them ready.
    engine::EventAnalytics::reset();
    engine::MobileAnalytics::reset();
    int ran = 0;
    // The delay of 0.5 s is checked from both sides: nothing has run after 0.45 s, and the action
    // has run once after 0.55 s.
    manager->executeActionAfterDelay(0.5f, [&] { ++ran; });
    // Asked for before either service is ready. The request must be held and not dropped: it is
    // still without effect after more than 2 s, and is carried out once both services have been
    // initialised.
    manager->setUserCustomDimension("segment", "b", "variant-b");
    engine.runSeconds(0.45f, kFrame);
    EXPECT_EQ(ran, 0);
    engine.runSeconds(0.1f, kFrame);
    EXPECT_EQ(ran, 1);
    engine.runSeconds(2, kFrame);
    EXPECT_EQ(engine::EventAnalytics::customDimension(1), "") << "remote configuration never became ready";
    engine::EventAnalytics::initialize();
    engine::MobileAnalytics::initialize();
    engine.runSeconds(2, kFrame);
    EXPECT_EQ(engine::EventAnalytics::customDimension(1), "variant-b");
    EXPECT_EQ(engine::MobileAnalytics::userAttributes().at("segment"), "b");
    // Leaves the services as they were found, so that the values set here do not reach later
    // tests.
    engine::EventAnalytics::reset();
    engine::MobileAnalytics::reset();
}

}  // namespace
