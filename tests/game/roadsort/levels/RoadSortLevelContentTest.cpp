// The level's content from its display index, against the shipped road-sorting content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDefinition.h"
#include "game/core/PersistedStringList.h"
#include "game/core/ReloadLevelCompletionHandler.h"
#include "game/roadsort/board/BoardCollectibleSpawner.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/levels/BonusCompletionSequence.h"
#include "game/roadsort/levels/LevelGenerationIterator.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadBoardCompletionSequence.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadCityManager.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/globe/MenuCameraLight.h"
#include "game/roadsort/levels/sequences/VehicleIntroSequence.h"
#include "game/roadsort/levels/ui/RoadIdleUI.h"
#include "tests/game/roadsort/levels/LevelStepRecorder.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempSettings.h"

namespace {

using RoadSort::RoadSortLevel;
using Type = RoadSortLevel::LevelType;

// Builds road-sorting levels from a display index and checks what they choose: a tutorial, a city
// map, or a bonus level introducing the vehicle a city needs. The first fixture fills the scene's
// reference lists in SetUp. Its buildLevel assembles a level with its generators and runs
// loadLayout, so most content tests read the finished level and the log at once, without stepping
// the engine. Further fixtures cover a bare level with hand-made entrances and boards, and the
// camera, light and idle screen at opening. Tests that depend on time step the engine by fixed
// frames.
class RoadSortLevelContentTest : public ::testing::Test {
  protected:
    // T = 3 tutorials; C = 4 cities, the third of which (index 2) needs the Police car.
    void SetUp() override {
        // buildLevel hands this component to no one, so a level has to find it in the scene. It
        // must therefore exist, with its lists filled, before the first build.
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        for (const char* t : {"roadsort/tutorial_1", "roadsort/tutorial_2", "roadsort/tutorial_3"})
            refs->tutorialLevelDefinitions.emplace_back(t);
        // A display index d past the tutorials picks city d - T - 1. So 4 gives city 0, 6 gives
        // city 2 (the one entry using map_2) and 7 gives city 3.
        for (const char* c : {"roadsort/map_1", "roadsort/map_1", "roadsort/map_2", "roadsort/map_1"})
            refs->cityDefinitions.emplace_back(c);
        // One entry serves more than one vehicle: the colour test below gets a bonus level from it
        // for the Police car and for the Pick Up Truck.
        refs->unlockCarBodyTypeLevelDefinitions.emplace_back("roadsort/vehicle_intro");
    }

    // The hint count is a plain copy taken when loadLayout returns, so a hint requested in a later
    // frame does not show up in it.
    struct Built {
        RoadSortLevel* level;
        int hints;
    };

    // With familyIndex the level plays in another sequence (the main road) at that place of the road
    // family's.
    Built buildLevel(int displayIndex, int familyIndex = 0) {
        auto* root = engine::GameObject::create("Level " + std::to_string(displayIndex));
        auto* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
        definition->playableGlobalLevelIndex = displayIndex;
        // At 0 the level belongs to the road family's own sequence and the display index chooses
        // the content. Any other value used here is the family's place and takes over that choice.
        definition->familyLevelIndex = familyIndex;
        auto* level = root->addComponent<RoadSortLevel>();
        level->levelDefinition = definition;
        // The three generators sit on one child of the level, which is where the tests later find
        // the map generator through getComponentInChildren.
        engine::GameObject* maps = engine::GameObject::create("Maps", &root->transform());
        maps->addComponent<RoadSort::RoadLevelMapGenerator>();
        maps->addComponent<RoadSort::RoadBoardGenerator>();
        maps->addComponent<RoadSort::NumberlinkLevelGenerator>();
        // The counter is shared because the lambdas capturing it stay connected to the level and
        // its boards after this function returns. A reference to a local int would dangle as soon
        // as a hint was requested in a later frame.
        auto hints = std::make_shared<int>(0);
        // Connected before loadLayout, because the boards are announced while it runs. The
        // listener hooks into the board it is told about, and skips a null one.
        level->boardChangeListeners.connect([hints](RoadSort::RoadSortBoard* b) {
            if (b)
                b->hintRequested.connect([hints](bool onlyOne, float delay) {
                    // Counts just the request for the whole hint without delay. A request for a
                    // single hint, or one with a delay, leaves the counter alone.
                    if (!onlyOne && delay == 0.0f) ++*hints;
                });
        });
        level->loadLayout();
        return {level, *hints};
    }

    // Members are destroyed in reverse order, so the engine and its scene go first, while the log
    // capture and the temporary settings still exist. The settings also have to be in place before
    // any level reads the unlocked vehicles.
    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    // Points into the scene object made in SetUp and does not own it.
    RoadSort::RoadSortPrefRefs* refs = nullptr;
};

TEST_F(RoadSortLevelContentTest, IndexGivesTutorialCityOrVehicleIntroduction) {
    for (int d = 1; d <= 3; ++d) {
        // Cleared on each pass so that the message found below comes from this build.
        log.clear();
        const Built built = buildLevel(d);
        EXPECT_EQ(built.level->levelType, Type::Tutorial) << d;
        EXPECT_TRUE(log.contains("Generating map for single board: roadsort/tutorial_" + std::to_string(d)))
            << d;
        // A fatal check, since a tutorial without a board would make the remaining checks of this
        // pass meaningless.
        ASSERT_NE(built.level->board.get(), nullptr);
        // Only the first tutorial asks for its hint while the layout is loading.
        EXPECT_EQ(built.hints, d == 1 ? 1 : 0) << d;
    }

    // 4 - 3 - 1 = 0, the first city, which needs no vehicle that is still locked, so the map
    // itself is played.
    const Built regular = buildLevel(4);
    EXPECT_EQ(regular.level->levelType, Type::Regular);
    ASSERT_NE(regular.level->city.get(), nullptr);
    EXPECT_EQ(regular.level->city->name, "Harborview");
    EXPECT_EQ(regular.hints, 0);
    EXPECT_FALSE(regular.level->shouldAvoidSendingAnalytics());

    // 6 - 3 - 1 = 2 is the city that needs the Police car. It is still locked here, so the index
    // yields the introduction in place of the city.
    const Built bonus = buildLevel(6);
    EXPECT_EQ(bonus.level->levelType, Type::Bonus);
    EXPECT_NE(bonus.level->gameObject().getComponent<ReloadLevelCompletionHandler>(), nullptr);
    EXPECT_TRUE(bonus.level->shouldAvoidSendingAnalytics());
    EXPECT_NE(bonus.level->board.get(), nullptr);

    // Unlocking changes the answer of a level that is already built: whether to withhold analytics
    // is worked out from the stored vehicles at the time of the call, not fixed by loadLayout.
    RoadSort::RoadCityManager::unlockCarBodyType(RoadSort::CarBodyType::Police);
    EXPECT_FALSE(bonus.level->shouldAvoidSendingAnalytics());
    // The same index as the bonus level, now resolving to city 2 because its vehicle is unlocked.
    const Built city = buildLevel(6);
    EXPECT_EQ(city.level->levelType, Type::Regular);
    EXPECT_EQ(city.level->city->name, "Ridgeford");

    // Cities repeat in a cycle: 8 - T - 1 = 4 is city 0 again.
    const Built again = buildLevel(8);
    EXPECT_EQ(again.level->levelType, Type::Regular);
    EXPECT_EQ(again.level->city->name, "Harborview");
}

// On the main road the definition names the road family's place: the display index (the road's level
// number) builds nothing of its own, and a vehicle's introduction is a bonus level from the start.
TEST_F(RoadSortLevelContentTest, OnAnotherSequenceTheFamilysPlaceChoosesTheContent) {
    // By its display index alone this level would be a city: 25 - 3 - 1 = 21, and 21 modulo 4 is
    // city 1. Place 2 makes it the second tutorial.
    const Built tutorial = buildLevel(25, 2);
    EXPECT_EQ(tutorial.level->levelType, Type::Tutorial);
    EXPECT_TRUE(log.contains("Generating map for single board: roadsort/tutorial_2"));
    // The place chooses the content but leaves the number shown to the player as it was.
    EXPECT_EQ(tutorial.level->getDisplayLevelIndex(), 25);
    // Index 26 alone would lead to 22 modulo 4 = 2, the city behind the Police car. Place 4 gives
    // city 0, so a regular level proves that the place was used.
    const Built city = buildLevel(26, 4);
    EXPECT_EQ(city.level->levelType, Type::Regular);
    ASSERT_NE(city.level->city.get(), nullptr);
    EXPECT_EQ(city.level->city->name, "Harborview");

    // Assembled by hand because buildLevel would run loadLayout, and this check needs the answer
    // before that. Place 6 leads to city 2, whose vehicle is still locked.
    auto* root = engine::GameObject::create("Level 30");
    auto* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
    definition->playableGlobalLevelIndex = 30;
    definition->familyLevelIndex = 6;
    auto* level = root->addComponent<RoadSortLevel>();
    level->levelDefinition = definition;
    engine::GameObject::create("Maps", &root->transform())->addComponent<RoadSort::RoadLevelMapGenerator>();
    EXPECT_TRUE(level->isBonusLevel()) << "before its layout is built, as the HUD asks";
}

// The introduction stores its vehicle 2 s after its board is built, so the reload at the same index plays
// the city instead of introducing the vehicle again.
TEST_F(RoadSortLevelContentTest, TheVehicleIntroductionUnlocksItsVehicleSoTheIndexPlaysTheCityNext) {
    const Built bonus = buildLevel(6);
    ASSERT_EQ(bonus.level->levelType, Type::Bonus);
    EXPECT_TRUE(bonus.level->shouldBeBonusLevel());
    // 1.9 s and then 0.2 s more put the checks 0.1 s on either side of the 2 s mark, which leaves
    // room for the rounding of 1/60 s steps.
    engine.runSeconds(1.9f, 1.f / 60.f);
    EXPECT_FALSE(RoadSort::RoadCityManager::isCarBodyUnlocked(RoadSort::CarBodyType::Police)) << "not yet";
    engine.runSeconds(0.2f, 1.f / 60.f);
    EXPECT_TRUE(RoadSort::RoadCityManager::isCarBodyUnlocked(RoadSort::CarBodyType::Police));
    // The built level does not turn into a city, but the question of what its index should be is
    // answered anew from the stored vehicles.
    EXPECT_FALSE(bonus.level->shouldBeBonusLevel());

    // A second build stands in for the reload at the same index. Both levels read the same
    // settings, which is how the unlock reaches the new one.
    const Built city = buildLevel(6);
    EXPECT_EQ(city.level->levelType, Type::Regular);
    ASSERT_NE(city.level->city.get(), nullptr);
    EXPECT_EQ(city.level->city->name, "Ridgeford");
}

// The bonus board: wide padding, one car at a time, the vehicle's look and the bonus completion on the
// board's completion goal instead of the usual sequence, and ten coins.
TEST_F(RoadSortLevelContentTest, TheVehicleIntroductionBoardCarriesItsLookTheBonusCompletionAndCoins) {
    const Built bonus = buildLevel(6);
    ASSERT_EQ(bonus.level->levelType, Type::Bonus);
    auto* maps = bonus.level->getComponentInChildren<RoadSort::RoadLevelMapGenerator>();
    EXPECT_EQ(maps->maxPathPadding, 8);
    // With this flag off, the generator adds no RoadBoardCompletionSequence of its own. Were it
    // on, the board would have two completions; the search further down confirms that there is
    // none.
    EXPECT_FALSE(maps->createCompletionSequence);
    ASSERT_EQ(maps->boards.size(), 1u);
    RoadSort::RoadSortBoard* board = maps->boards[0].get();
    RoadSortGrid* grid = board->grid.get();
    ASSERT_NE(grid, nullptr);
    // The padding is added on both sides: 5 + 8 + 8 = 21 cells in each direction.
    EXPECT_EQ(IntVec2(grid->gridWidth, grid->gridHeight), IntVec2(21, 21)) << "a 5x5 layout padded by 8";

    // The board holds its meta through a base type, so the cast is checked before the spawner and
    // goals are read from it.
    auto* meta = dynamic_cast<RoadSort::RoadLevelGenerator::Meta*>(board->levelMeta.get());
    ASSERT_NE(meta, nullptr);
    // at(0) throws on an empty list, which the test framework reports as a failure, where an index
    // operator would be undefined behaviour.
    auto* spawner = dynamic_cast<RoadSort::PathAgentSpawner*>(meta->agentSpawners.at(0).get());
    ASSERT_NE(spawner, nullptr);
    // Both limits are needed for one car at a time: one holds for the cars placed at
    // initialization, the other for those sent out afterwards.
    EXPECT_EQ(spawner->maxConcurrentAgents, 1);
    EXPECT_EQ(spawner->maxConcurrentAgentsAtInitialization, 1);

    const auto intros =
        bonus.level->gameObject().getComponentsInChildren<RoadSort::VehicleIntroSequence>(true);
    ASSERT_EQ(intros.size(), 1u);
    // The introduction has to point at this very board and spawner, the ones the level plays, so
    // identity is compared and not just presence.
    EXPECT_EQ(intros[0]->board.get(), board);
    EXPECT_EQ(intros[0]->spawner.get(), spawner);

    EXPECT_TRUE(bonus.level->gameObject()
                    .getComponentsInChildren<RoadSort::RoadBoardCompletionSequence>(true)
                    .empty());
    ASSERT_NE(meta->goalManager.get(), nullptr);
    // Pairs of other goals are skipped, so a bonus action hung on one of them would leave
    // bonusActions at 0. Counting the pairs too shows that the completion goal was not registered
    // twice.
    int bonusActions = 0;
    int completionPairs = 0;
    for (const auto& pair : meta->goalManager->goals) {
        if (pair.goal.get() != meta->completionGoal.get()) continue;
        ++completionPairs;
        for (const auto& action : pair.actions)
            if (dynamic_cast<RoadSort::BonusCompletionSequence*>(action.get())) ++bonusActions;
    }
    EXPECT_EQ(completionPairs, 1) << "one goal";
    EXPECT_EQ(bonusActions, 1);
    ASSERT_NE(meta->collectibleSpawner.get(), nullptr);
    EXPECT_EQ(meta->collectibleSpawner->collectibles.size(), 10u);
}

// A vehicle whose body asks for a road colour gets every introduction road in it; a vehicle without a
// body of its own does not take another vehicle's colour.
TEST_F(RoadSortLevelContentTest, AVehicleWithARoadColourPaintsEveryIntroductionRoadInIt) {
    static const char* const kBody = "tests/roadsort/coloured_intro_body";
    // The template exists under this path for the rest of the test, so both builds below can
    // instantiate the body from it.
    gametest::ScopedTemplate body{kBody, [](engine::GameObject& root) {
                                      auto* b = root.addComponent<RoadSort::CarBody>();
                                      b->bodyType = RoadSort::CarBodyType::Police;
                                      b->requiredRoadColor = Common::ColorType::Blue;
                                  }};
    // Ahead of the scene's built-in bodies, which the body lookup would meet first.
    refs->carBodies.insert(refs->carBodies.begin(), engine::AssetRef<engine::GameObject>(std::string(kBody)));
    // City 3 is map_1 in SetUp and needs no locked vehicle. With map_3 in its place, index 7 (7 -
    // 3 - 1 = 3) becomes an introduction too. The swap has to come before the builds.
    refs->cityDefinitions[3] = engine::AssetRef<RoadSort::RoadMapDefinition>("roadsort/map_3");
    // An empty palette stands for no override, so the roads keep whatever colours their generators
    // have.
    struct Case {
        int index;
        RoadSort::CarBodyType vehicle;
        std::vector<Common::ColorType> palette;
    };
    // Index 6 needs the Police car, index 7 (Millbrook here) the Pick Up Truck.
    for (const Case& c : {Case{6, RoadSort::CarBodyType::Police, {Common::ColorType::Blue}},
                          Case{7, RoadSort::CarBodyType::PickUpTruck, {}}}) {
        const Built bonus = buildLevel(c.index);
        ASSERT_EQ(bonus.level->levelType, Type::Bonus) << c.index;
        auto* maps = bonus.level->getComponentInChildren<RoadSort::RoadLevelMapGenerator>();
        // For the second case this shows that Blue, set by the Police body at the front of the
        // list, is not used for a vehicle that did not ask for it.
        EXPECT_EQ(maps->colorPalette, c.palette) << c.index;
        if (c.palette.empty()) continue;
        // The palette on the map generator alone is not enough; it has to be passed on to the
        // board generators it drives. Empty entries in the list are skipped.
        for (const auto& generator : maps->generators)
            if (generator) {
                EXPECT_EQ(generator->colorPalette, c.palette);
            }
    }
}

// The Van counts as unlocked with nothing stored, so unlocking it must not add an entry. A
// repeated unlock must not add a second one either, which leaves exactly one name after three
// calls.
TEST(RoadCityManagerTest, AVehicleIsStoredOnceAndTheVanNever) {
    gametest::TempSettings settings;
    RoadSort::RoadCityManager::unlockCarBodyType(RoadSort::CarBodyType::Police);
    RoadSort::RoadCityManager::unlockCarBodyType(RoadSort::CarBodyType::Police);
    RoadSort::RoadCityManager::unlockCarBodyType(RoadSort::CarBodyType::Van);
    // A separate list over the same key reads what was stored, so the check does not rest on
    // RoadCityManager's own answers. Key and flag are set before initialize, which uses them.
    PersistedStringList stored;
    stored.key = RoadSort::RoadCityManager::kUnlockedCarBodiesKey;
    stored.allowCashing = false;
    stored.initialize();
    EXPECT_EQ(stored.getValue(), (std::vector<std::string>{"Police"}));
    EXPECT_TRUE(RoadSort::RoadCityManager::isCarBodyUnlocked(RoadSort::CarBodyType::Van));
    EXPECT_FALSE(RoadSort::RoadCityManager::isCarBodyUnlocked(RoadSort::CarBodyType::Taxi));
}

// Index 4 is city 0, whose map holds two boards. The level starts on the first one, and the order
// of the boards has to match the order of the map's steps.
TEST_F(RoadSortLevelContentTest, CityBoardsAreEnteredInPlayOrderWithTheirSteps) {
    const Built built = buildLevel(4);
    auto* maps = built.level->getComponentInChildren<RoadSort::RoadLevelMapGenerator>();
    ASSERT_EQ(maps->boards.size(), 2u);
    EXPECT_EQ(built.level->board.get(), maps->boards[0].get());
    const auto* meta = dynamic_cast<const RoadSort::RoadLevelMap::MapMeta*>(maps->boards[1]->mapMeta.get());
    ASSERT_NE(meta, nullptr);
    // The step is found by looking the board's own meta up in the map, counting from 0, so the
    // second board is step 1.
    EXPECT_EQ(meta->stepIndexOf(maps->boards[1]->levelMeta.get()), 1);
    EXPECT_TRUE(maps->boards[0]->hard == false);
    EXPECT_EQ(maps->boards[1]->boardWidth, 6);
}

TEST_F(RoadSortLevelContentTest, EmptyListsLogAndBuildNothing) {
    refs->tutorialLevelDefinitions.clear();
    refs->cityDefinitions.clear();
    log.clear();
    // Called directly, so the two messages are counted once each without a level adding its own.
    refs->reportEmptyLists();
    EXPECT_EQ(log.count("tutorialLevelDefinitions is empty"), 1u);
    EXPECT_EQ(log.count("cityDefinitions is empty"), 1u);
    log.clear();
    // With no tutorials T is 0, so index 1 leads to city 1 - 0 - 1 = 0. That is why the error
    // below names the city list although index 1 is normally a tutorial.
    const Built built = buildLevel(1);
    EXPECT_EQ(built.level->board.get(), nullptr);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "cityDefinitions is empty"));
}

// One tutorial entry remains, so index 1 still counts as a tutorial and its definition cannot be
// loaded. Both attempts run inside loadLayout: the two messages are there right after the build,
// without a frame passing.
TEST_F(RoadSortLevelContentTest, NoBoardRetriesOnceThenSkips) {
    refs->tutorialLevelDefinitions.clear();
    refs->tutorialLevelDefinitions.emplace_back("roadsort/does_not_exist");
    log.clear();
    const Built built = buildLevel(1);
    EXPECT_EQ(built.level->board.get(), nullptr);
    EXPECT_EQ(log.count("built no board; retrying once"), 1u);
    EXPECT_EQ(log.count("built no board again; skipping it"), 1u);
}

TEST(RoadMapDefinitionTest, ThreeWideSavedMapIsRefusedNamingFileAndField) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* map = engine::Resources::load<RoadSort::RoadMapDefinition>("tests/roadsort/map_three_wide");
    // A refused map still comes back as an object, marked as rejected. Callers have to look at the
    // flag, since a null check does not reveal the refusal.
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->rejected);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error,
                                  "tests/roadsort/map_three_wide.json: /fields/map/segmentGrid/x"));
    // Fails only if the map offers both an order and some segments. An order over an empty segment
    // list passes, as there is nothing to play in it.
    EXPECT_FALSE(map->map.getSegmentsInOrder().has_value() && !map->map.segments.empty());
}

// A bare level without definition or generators. Entrance points are made by hand, which keeps the
// road rules apart from level generation.
class RoadSortLevelHubTest : public ::testing::Test {
  protected:
    // Gives the point its own road and drawer but does not register it. The tests register points
    // themselves, since the order of registration decides the entrance index.
    RoadSort::CarEntrancePoint* point(const std::string& name) {
        auto* object = engine::GameObject::create(name, &level->transform());
        auto* p = object->addComponent<RoadSort::CarEntrancePoint>();
        p->path = engine::GameObject::create(name + " road", &object->transform())
                      ->addComponent<RoadSort::RoadSortPath>();
        p->roadDrawer = engine::GameObject::create(name + " drawer", &object->transform())
                            ->addComponent<RoadSort::RoadDrawer>();
        return p;
    }

    engine::LogCapture log;
    engine::Engine engine;
    // Initialized in declaration order, so the engine above already exists when this creates its
    // object.
    RoadSortLevel* level = engine::GameObject::create("Level")->addComponent<RoadSortLevel>();
};

TEST_F(RoadSortLevelHubTest, PoppedRoadGoesOnTop) {
    auto* a = point("A");
    auto* b = point("B");
    level->registerCarEntrancePoint(a);
    level->registerCarEntrancePoint(b);
    // The popped entrance moves to the end of the list and the others close up, so A goes from 0
    // to 1 and B from 1 to 0.
    level->popRoadToTop(a);
    EXPECT_EQ(level->getEntranceIndex(b), 0);
    EXPECT_EQ(level->getEntranceIndex(a), 1);
    // Height follows the index in steps of 0.02: index 0 lies at -0.17 and index 1 at -0.15, so
    // the later road covers the earlier one.
    EXPECT_NEAR(b->roadDrawer->transform().position().y, -0.17f, 1e-6f);
    EXPECT_NEAR(a->roadDrawer->transform().position().y, -0.15f, 1e-6f);
}

TEST_F(RoadSortLevelHubTest, DrawingPermission) {
    auto* a = point("A");
    auto* b = point("B");
    level->registerCarEntrancePoint(a);
    level->registerCarEntrancePoint(b);
    // Set directly without telling the level, so nothing but the cells changes. The road ends at
    // (1, 0).
    b->path->path = {{0, 0}, {1, 0}};
    EXPECT_TRUE(level->canDrawRoad(a, {5, 5}));
    // The end of another road is taken unless this point is the one drawing.
    EXPECT_FALSE(level->canDrawRoad(a, {1, 0}));
    a->isDrawingPath = true;
    EXPECT_TRUE(level->canDrawRoad(a, {1, 0}));
    a->isDrawingPath = false;
    // While B is drawing, A is refused even on a free cell: one entrance draws at a time.
    b->isDrawingPath = true;
    EXPECT_FALSE(level->canDrawRoad(a, {9, 9}));
    EXPECT_TRUE(level->canDrawRoad(b, {9, 9}));
    b->isDrawingPath = false;
    // One finished road out of two is not enough; the simulation starts with the change that
    // completes the last registered entrance, and the points are switched over together with the
    // level.
    a->complete = true;
    level->handlePathChanged(a);
    EXPECT_FALSE(level->simulating);
    b->complete = true;
    level->handlePathChanged(b);
    EXPECT_TRUE(level->simulating);
    EXPECT_TRUE(a->simulating && b->simulating);
    for (auto* p : {a, b})
        EXPECT_FALSE(level->canDrawRoad(p, {9, 9}));
    EXPECT_FALSE(level->canDrawRoad(static_cast<const RoadSort::DrawablePath*>(nullptr), {0, 0}));
}

TEST_F(RoadSortLevelHubTest, EntranceCompletionSucceedsOnceEveryBusIsOut) {
    // With no entrance registered there is no bus left to wait for, so even a null point finishes
    // the level.
    level->handleCarEntranceCompleted(nullptr);
    EXPECT_TRUE(level->isFinished());

    // The first level is finished by now, so the waiting case needs a fresh one. Its point is made
    // by hand because point() attaches to the fixture's level.
    auto* other = engine::GameObject::create("Other")->addComponent<RoadSortLevel>();
    auto* p =
        engine::GameObject::create("P", &other->transform())->addComponent<RoadSort::CarEntrancePoint>();
    p->busCount = 1;
    other->registerCarEntrancePoint(p);
    other->handleCarEntranceCompleted(p);
    EXPECT_FALSE(other->isFinished());
    p->busCount = 0;
    other->handleCarEntranceCompleted(p);
    EXPECT_TRUE(other->isFinished());
}

TEST_F(RoadSortLevelHubTest, SettingTheCurrentBoardAgainReactivatesIt) {
    auto* board =
        engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    // Set once before the listener is connected, so that told counts just the repeated call.
    level->setBoard(board);
    std::vector<bool> activity;
    int told = 0;
    level->boardChangeListeners.connect([&](RoadSort::RoadSortBoard*) { ++told; });
    level->setBoard(board);
    EXPECT_TRUE(board->active);
    EXPECT_EQ(told, 1);
}

// Setting a board informs the listeners in any case, but steps are reported to analytics only when
// the board differs from the current one.
TEST(RoadSortLevelStepsTest, OnlyAChangedBoardReportsSteps) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* managerObject = engine::GameObject::create("GameManager");
    auto* recorder = managerObject->addComponent<RoadSortTesting::LevelStepRecorder>();
    auto* game = managerObject->addComponent<GameManager>();
    game->analyticsHelpers = {engine::Handle<AnalyticsHelper>(recorder)};

    auto* level = engine::GameObject::create("Level")->addComponent<RoadSortLevel>();
    auto map = std::make_shared<RoadSort::RoadLevelMap::MapMeta>();
    std::vector<RoadSort::RoadSortBoard*> boards;
    for (const char* name : {"A", "B"}) {
        auto* b =
            engine::GameObject::create(name, &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        auto meta = std::make_shared<RoadSort::RoadLevelGenerator::Meta>();
        // The board and the map share the same meta object, so a board's step can be found by
        // identity: A is step 0 and B is step 1.
        map->levelMeta.push_back(meta);
        b->levelMeta = meta;
        b->mapMeta = map;
        boards.push_back(b);
    }
    int told = 0;
    level->boardChangeListeners.connect([&](RoadSort::RoadSortBoard*) { ++told; });
    level->setBoard(boards[0]);
    level->setBoard(boards[0]);
    level->setBoard(boards[1]);
    engine.step(1.f / 60);
    // The first call starts step 0, the repeat adds nothing, and the switch to B completes step 0
    // before it starts step 1.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"start 0", "complete 0", "start 1"}));
    EXPECT_EQ(told, 3);
    EXPECT_TRUE(boards[1]->active);
    EXPECT_FALSE(boards[0]->active);
}

}  // namespace

namespace {

// Adds a main camera with the globe's light to the content scene, so that loading a level has a
// view to change.
class RoadSortLevelOpeningTest : public RoadSortLevelContentTest {
  protected:
    void SetUp() override {
        // The base call creates the reference lists; without it refs stays null and the levels
        // have nothing to build from.
        RoadSortLevelContentTest::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographicSize = 3.0f;
        light = cameraObject->addComponent<engine::Light>();
        cameraObject->addComponent<RoadSort::MenuCameraLight>();
        cameraObject->addComponent<RoadSort::RoadCamera>();
    }
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
};

// A road level of another sequence gives the camera its projection back when it goes; one of the road
// family's own leaves it to the next road level.
TEST_F(RoadSortLevelOpeningTest, OnAnotherSequenceTheCameraGetsItsProjectionBack) {
    // Both passes play the second tutorial, once by its place and once by its display index, so
    // only the kind of sequence differs.
    for (const int familyIndex : {2, 0}) {
        camera->orthographic = false;
        camera->orthographicSize = 3.0f;
        RoadSortLevel* level = buildLevel(2, familyIndex).level;
        engine.runFrames(2, 1.0f / 64.0f);
        EXPECT_TRUE(camera->orthographic) << familyIndex;
        // Takes effect at once, so the projection can be checked on the next line without another
        // frame.
        engine::destroyImmediate(&level->gameObject());
        EXPECT_EQ(camera->orthographic, familyIndex == 0) << familyIndex;
        if (familyIndex != 0) {
            EXPECT_EQ(camera->orthographicSize, 3.0f);
        }
    }
}

TEST_F(RoadSortLevelOpeningTest, EveryLevelHidesTheGlobeLightAndZoomsInOverOneAndAHalfSeconds) {
    for (int d : {0, 2, 4}) {
        SCOPED_TRACE(d);
        const bool city = d == 4;
        // The previous pass left the light off and the camera orthographic, which would satisfy
        // the checks below without this level doing anything.
        light->setEnabled(true);
        camera->orthographic = false;
        buildLevel(d);
        // Both changes happen within loadLayout; no frame has run yet.
        EXPECT_FALSE(light->enabled());
        EXPECT_TRUE(camera->orthographic);
        // Outside a loaded level the playable size is the absent-board size, 8.
        engine.runFrames(1, 1.0f / 64.0f);
        // 8 + 6 = 14. The tolerance leaves room for the first frame of the zoom.
        EXPECT_NEAR(camera->orthographicSize, 14.0f, 0.2f) << "from the playable size plus 6";
        if (city) {
            // The city intro takes the zoom over once it starts: to 7 over 0.5 s.
            engine.runFrames(40, 1.0f / 64.0f);
            // 41 frames of 1/64 s are about 0.64 s, past the 0.5 s this zoom takes.
            EXPECT_NEAR(camera->orthographicSize, 7.0f, 1e-4f);
            continue;
        }
        // 48 frames in total are 0.75 s, half of the zoom, so the size must still be above its
        // target. The next 52 bring it to 100 frames, about 1.56 s. Steps of 1/64 s are exact in
        // binary and add up without drift.
        engine.runFrames(47, 1.0f / 64.0f);
        EXPECT_GT(camera->orthographicSize, 8.0f);
        engine.runFrames(52, 1.0f / 64.0f);  // a little over 1.5 s
        EXPECT_NEAR(camera->orthographicSize, 8.0f, 1e-4f);
    }
}

TEST_F(RoadSortLevelOpeningTest, AGraduallyGeneratedBoardShowsTheIdleScreenUntilTheNextSwitch) {
    gametest::ScopedTemplate idle{"tests/roadsort/idle_screen", [](engine::GameObject& root) {
                                      root.addComponent<RoadSort::RoadIdleUI>();
                                  }};
    refs->idleUi = engine::AssetRef<engine::GameObject>(idle.path());
    auto* level = engine::GameObject::create("Level")->addComponent<RoadSortLevel>();
    auto* plain =
        engine::GameObject::create("Plain", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    auto* gradual =
        engine::GameObject::create("Gradual", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    // Having an iterator is what marks a board as gradually generated; the plain board differs in
    // nothing else.
    gradual->generationIterator = engine::GameObject::create("Iterator", &gradual->transform())
                                      ->addComponent<RoadSort::LevelGenerationIterator>();
    level->setBoard(plain);
    EXPECT_EQ(level->idleUi.get(), nullptr);
    level->setBoard(gradual);
    ASSERT_NE(level->idleUi.get(), nullptr);
    EXPECT_EQ(level->idleUi->transform().parent(), &level->transform());
    // Kept for comparing addresses only and not read through, as the next switch gives the screen
    // up.
    RoadSort::RoadIdleUI* first = level->idleUi.get();
    level->setBoard(gradual);
    EXPECT_NE(level->idleUi.get(), first) << "each switch replaces the screen";
    level->setBoard(plain);
    EXPECT_EQ(level->idleUi.get(), nullptr);
    // The level lets go of the screen at once, but the object lives on until it has been hidden,
    // hence 40 frames (0.625 s) before the search.
    engine.runFrames(40, 1.0f / 64.0f);
    EXPECT_TRUE(engine::findObjectsOfType<RoadSort::RoadIdleUI>().empty()) << "hidden and destroyed";
}

}  // namespace
