/*
 * Checks how a balance level, its game manager and the count and sort sequences work together. The
 * fixture builds levels and managers by hand, and the tests then run frames so that loading,
 * gravity and delayed steps take place. Configuring a level as count or sort switches the
 * manager's active sequence and attaches a configurator, through which the level later finds its
 * controller. Further tests cover the HUD when a level succeeds and the level index carried by a
 * template that several definitions share.
 */
#include "game/balancescale/BalanceScaleLevel.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceLevelStructureManagers.h"
#include "game/balancescale/BalanceMenuUI.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/ScaleController.h"
#include "game/core/LevelCompletionHandler.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using BalanceScale::BalanceGameManager;
using BalanceScale::BalanceScaleLevel;

// Joins the two ends of the home screen: the menu member provides a template at this path, and
// makeManager points the menu reference to it.
constexpr const char* kMenuPath = "balancescale_test/menu";

class BalanceScaleLevelTest : public ::testing::Test {
  protected:
    // Without an argument the component keeps its own gravity, so the default itself can be
    // tested. The object's name matters too, because the HUD test looks for it in the log message.
    BalanceScaleLevel* makeLevel(std::optional<float> gravity = std::nullopt) {
        auto* object = engine::GameObject::create("Balance Level 7");
        auto* level = object->addComponent<BalanceScaleLevel>();
        if (gravity) level->gravity = *gravity;
        return level;
    }
    // A manager with both sequences; loading is left to each test.
    BalanceGameManager* makeManager() {
        auto* refsObject = engine::GameObject::create("BalanceScalePrefRefs");
        refsObject->addComponent<BalanceScale::BalanceScalePrefRefs>()->menuUi =
            BalanceScale::BalanceScalePrefRefs::Template(kMenuPath);
        auto* object = engine::GameObject::create("GameManager");
        auto* manager = object->addComponent<BalanceGameManager>();
        manager->countLevelStructure =
            object->addComponent<BalanceScale::CountBalanceLevelStructureManager>();
        manager->sortLevelStructure = object->addComponent<BalanceScale::SortBalanceLevelStructureManager>();
        // Count is the active sequence from the start; a test that wants sort has to switch to it.
        manager->levelStructure = manager->countLevelStructure;
        return manager;
    }

    engine::Engine engine;
    engine::LogCapture log;
    // The root carries a BalanceMenuUI, which lets the tests recognise the home screen by the type
    // of the manager's ui.
    gametest::ScopedTemplate menu{
        kMenuPath, [](engine::GameObject& root) { root.addComponent<BalanceScale::BalanceMenuUI>(); }};
};

TEST_F(BalanceScaleLevelTest, TheLevelSetsGravityAlongTheWorldUpAxis) {
    for (std::optional<float> gravity : {std::optional<float>{}, std::optional<float>{-4.0f}}) {
        // Clearing gravity first proves that this round's level set it; otherwise a value left by
        // an earlier level or test could pass.
        engine::Physics::setGravity(engine::Vector3::zero());
        makeLevel(gravity);
        engine.runFrames(1);
        // The unset case expects (0, -9.81, 0) and the other (0, -4, 0); x and z must stay zero.
        EXPECT_EQ(engine::Physics::gravity(), (engine::Vector3{0, gravity.value_or(-9.81f), 0}));
    }
}

TEST_F(BalanceScaleLevelTest, ALevelAtTheSceneRootPlaysAtOnceWithoutTheHomeScreen) {
    // The level has no parent and exists before the first frame, so the manager can find it while
    // loading.
    BalanceScaleLevel* level = makeLevel();
    BalanceGameManager* manager = makeManager();
    engine.runFrames(10);
    EXPECT_EQ(manager->level.get(), level);
    // The cast also gives null when there is no ui at all, so this rules out the home screen
    // without requiring another one.
    EXPECT_EQ(dynamic_cast<BalanceScale::BalanceMenuUI*>(manager->ui.get()), nullptr);
    EXPECT_NE(level->configurator.get(), nullptr) << "the count sequence attached its configurator";
}

TEST_F(BalanceScaleLevelTest, WithoutALevelTheHomeScreenShows) {
    // Same set-up as the test before but with no level in the scene, which is the one difference
    // that brings up the menu.
    BalanceGameManager* manager = makeManager();
    engine.runFrames(10);
    EXPECT_EQ(manager->level.get(), nullptr);
    EXPECT_NE(dynamic_cast<BalanceScale::BalanceMenuUI*>(manager->ui.get()), nullptr);
}

TEST_F(BalanceScaleLevelTest, TheKindOfLevelPlayedSelectsItsSequence) {
    BalanceGameManager* manager = makeManager();
    // The manager gets its first frame before a level exists; the level is then handed to it by
    // assignment.
    engine.runFrames(1);
    BalanceScaleLevel* level = makeLevel();
    manager->level = level;
    // makeManager already starts on count. Switching to sort first makes the next check
    // meaningful, since configureCountLevel then has to change the sequence back.
    manager->configureSortLevels();
    level->configureCountLevel();
    EXPECT_EQ(manager->levelStructure.get(), manager->countLevelStructure.get());
    level->configureSortLevel();
    EXPECT_EQ(manager->levelStructure.get(), manager->sortLevelStructure.get());
    // Starting a level asks the active sequence, whose configurator keeps it active.
    BalanceScaleLevel* next = makeLevel();
    manager->level = next;
    // Nothing here names a kind of level. The sort sequence is still active from the step before,
    // so the new level must receive a sort configurator.
    next->startLevel();
    EXPECT_NE(dynamic_cast<BalanceScale::SortLevelConfigurator*>(next->configurator.get()), nullptr);
    EXPECT_EQ(manager->levelStructure.get(), manager->sortLevelStructure.get());
}

// A count controller, so that the count configurator keeps it instead of building a standard scale.
class SavingController : public BalanceScale::CountScaleController {
  public:
    // The overrides do nothing and report no scales, so the test needs no plates or weights;
    // saveLevel is the one that leaves a trace.
    void initialize() override {}
    std::vector<BalanceScale::Scale*> getScales() const override { return {}; }
    void handleTouch(engine::Vector2) override {}
    BalanceScale::Weight* getFocusedWeight() const override { return nullptr; }
    void saveLevel() override { ++saves; }
    int saves = 0;
};

TEST_F(BalanceScaleLevelTest, SavingALevelAsksTheControllerTheConfiguratorFound) {
    BalanceScaleLevel* bare = makeLevel();
    // Saving must be harmless at both early stages: before a configurator exists, and with a
    // configurator that found no controller.
    bare->saveLevel();  // no configurator yet
    bare->configureSortLevel();
    EXPECT_FALSE(bare->configurator->scaleController) << "a level without a controller";
    bare->saveLevel();

    BalanceScaleLevel* level = makeLevel();
    // The controller sits two levels below the level object, so the configurator must search
    // deeper than the direct children.
    auto* group = engine::GameObject::create("Scales", &level->transform());
    auto* controller =
        engine::GameObject::create("Controller", &group->transform())->addComponent<SavingController>();
    level->configureCountLevel();
    EXPECT_EQ(level->configurator->level.get(), level);
    EXPECT_EQ(level->configurator->scaleController.get(), controller);
    level->saveLevel();
    EXPECT_EQ(controller->saves, 1);
}

// Records whether the HUD was still there when the completion screen would have come.
class RecordingCompletion : public LevelCompletionHandler {
  public:
    // Samples the HUD at the moment of the call, because looking after the run could not tell
    // whether the HUD went before or after the completion.
    void handleCompletion(Level* level) override {
        called = true;
        hudAliveAtCall = bool(hud);
        (void)level;
    }
    // A handle rather than a raw pointer: it tests false once the object is destroyed, which is
    // how the loss of the HUD is noticed.
    engine::Handle<engine::GameObject> hud;
    bool called = false;
    // Starts as true so that the test's final check fails if the handler is never called.
    bool hudAliveAtCall = true;
};

TEST_F(BalanceScaleLevelTest, OnSuccessTheHudGoesOneSecondLaterBeforeTheCompletionScreen) {
    BalanceScaleLevel* level = makeLevel();
    // Loading has to finish before the HUD is attached, so that the timing below measures the
    // success sequence alone.
    engine.runFrames(8);  // the level's own loading sequence has run
    auto* hudObject = engine::GameObject::create("Hud", &level->transform());
    auto* hud = hudObject->addComponent<BalanceScale::BalanceScaleLevelUI>();
    auto* button = engine::GameObject::create("Restart", &hudObject->transform());
    button->addComponent<engine::Button>();
    level->levelUi = hud;
    auto* completion = level->gameObject().addComponent<RecordingCompletion>();
    completion->hud = hudObject;
    level->completionHandler = completion;

    ASSERT_TRUE(level->finishLevelWithSuccess());
    EXPECT_FALSE(button->activeSelf()) << "the HUD's buttons go at once";
    // The checks straddle the one-second mark: at 0.9 s the HUD must still exist and no completion
    // may have come, and at 0.9 + 0.2 = 1.1 s both must have happened.
    engine.runSeconds(0.9f);
    EXPECT_TRUE(bool(completion->hud));
    EXPECT_FALSE(completion->called);
    engine.runSeconds(0.2f);
    EXPECT_TRUE(completion->called);
    EXPECT_FALSE(completion->hudAliveAtCall);
}

TEST_F(BalanceScaleLevelTest, AHudOfAnotherTypeIsReportedOnceAndSkipped) {
    BalanceScaleLevel* level = makeLevel();
    engine.runFrames(8);
    // Drops what loading logged, so the counts below cover the HUD lookups alone.
    log.clear();
    auto* other = engine::GameObject::create("OtherHud", &level->transform());
    // A BalanceMenuUI fits the general levelUi field but is not the HUD type that getUi returns,
    // so getUi has to give null.
    level->levelUi = other->addComponent<BalanceScale::BalanceMenuUI>();
    EXPECT_EQ(level->getUi(), nullptr);
    // The repeated call is deliberate: it must return null again without logging a second message.
    EXPECT_EQ(level->getUi(), nullptr);
    EXPECT_EQ(log.count("BalanceScaleLevel Balance Level 7: the level HUD is not a BalanceScaleLevelUI"), 1u);
    level->finishLevelWithSuccess();
    // Runs past the one-second mark, so the HUD removal step meets the wrong type as well and must
    // stay quiet.
    engine.runSeconds(1.2f);
    EXPECT_EQ(log.count("the level HUD is not a BalanceScaleLevelUI"), 1u);
}

// Every level of a sequence loads the one shared level template, and levels past the registrations
// share one definition: whichever definitions loaded the template before, the template carries the
// index of the level handed out last, the one the game loads next.
TEST(BalanceLevelSequenceTest, TheSharedTemplateCarriesTheIndexOfTheLevelHandedOut) {
    engine::Engine engine;
    gametest::ScopedTemplate shared{"balancescale_test/shared_level",
                                    [](engine::GameObject& root) { root.addComponent<BalanceScaleLevel>(); }};
    // Each sequence type gets its own pass over the same shared template, with sort first.
    for (bool sort : {true, false}) {
        SCOPED_TRACE(sort ? "sort" : "count");
        auto* object = engine::GameObject::create("Sequence");
        auto* list =
            engine::GameObject::create("List", &object->transform())->addComponent<LevelDefinitionList>();
        // Three definitions, all with the same template path, so the index cannot be told from the
        // template and must be written for each request.
        for (int n = 1; n <= 3; ++n)
            engine::GameObject::create("Level " + std::to_string(n), &list->transform())
                ->addComponent<LevelDefinition>()
                ->levelPrefabPath = shared.path();
        // The two branches have different pointer types; casting one to the common base gives the
        // conditional expression a single type.
        DynamicLevelStructureManager* sequence =
            sort ? static_cast<DynamicLevelStructureManager*>(
                       object->addComponent<BalanceScale::SortBalanceLevelStructureManager>())
                 : object->addComponent<BalanceScale::CountBalanceLevelStructureManager>();
        sequence->levels = list;
        for (int n = 1; n <= 3; ++n)
            sequence->registrations.push_back({n, n, false});
        // Levels 3, 1 and 2 load the template first, then level 3 is played again, then the levels past
        // the registrations one after the other.
        for (int index : {3, 1, 2, 3, 101, 102, 103, 2}) {
            SCOPED_TRACE(index);
            LevelDefinition* definition = sequence->getLevel(index);
            ASSERT_NE(definition, nullptr);
            Level* prefab = definition->getLevelPrefab();
            ASSERT_NE(prefab, nullptr);
            // Checked straight after each request, since the next one rewrites the shared
            // template. For example, 103 is followed by 2, and an index written only on the first
            // load would still read 103 there.
            EXPECT_EQ(prefab->levelIndex, index);
        }
        // Removes the sequence together with its list and definitions at once, so the second pass
        // does not meet objects of the first.
        engine::destroyImmediate(object);
    }
}

}  // namespace
