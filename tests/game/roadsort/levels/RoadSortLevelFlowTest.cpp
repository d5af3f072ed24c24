// The road-sorting level inside a running game: the city title on the level-complete screen, continuing
// to the next tutorial or (after a zoom out) to the globe level, a feature manager taking the advance
// over, and a level that builds no board being skipped.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/LevelDefinition.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadFeatureManager.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/globe/MenuCameraLight.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/roadsort/levels/ui/RoadLevelCompleteUI.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;
using gametest::ScopedTemplate;
using RoadSort::RoadSortLevel;

// Keeps the advance it is handed until the test runs it.
class HoldingFeatureManager : public RoadSort::RoadFeatureManager {
  public:
    std::function<void()> held;
    // A second advance would overwrite the held one unnoticed, so the calls are counted.
    int intercepted = 0;

  protected:
    // Neither runs the action nor passes it to the base class, so the game stays on the complete
    // screen until a test calls held.
    void interceptLevelAdvancement(std::function<void()> advanceAction) override {
        ++intercepted;
        held = std::move(advanceAction);
    }
};

// Plays levels through the game's own cycle of start, win, complete screen and continue. One level
// prefab fills all slots, so the stored index alone decides what is built. The globe level and its
// screen are registered as well, because continuing past the tutorials leads there.
class RoadSortLevelFlowTest : public ::testing::Test {
  protected:
    // The body runs after all members are initialized, so it can use the paths of templates
    // declared further down.
    RoadSortLevelFlowTest() {
        // Eight slots, matching the size the scene was made with.
        scene.levelPaths.assign(8, roadLevel.path());
        scene.refs->levelCompleteUi = PrefabRefs::Template(complete.path());

        // Camera and light have to be in the scene before a level starts, since loading one
        // switches the light off and takes over the zoom.
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        light = cameraObject->addComponent<engine::Light>();
        cameraObject->addComponent<RoadSort::MenuCameraLight>();
        roadCamera = cameraObject->addComponent<RoadSort::RoadCamera>();

        // T = 3 tutorials, C = 2 cities of the Van.
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        for (const char* t : {"roadsort/tutorial_1", "roadsort/tutorial_2", "roadsort/tutorial_3"})
            refs->tutorialLevelDefinitions.emplace_back(t);
        for (const char* c : {"roadsort/map_1", "roadsort/map_1"})
            refs->cityDefinitions.emplace_back(c);
        refs->unlockCarBodyTypeLevelDefinitions.emplace_back("roadsort/vehicle_intro");
        refs->menuUi = engine::AssetRef<engine::GameObject>(menuScreen.path());
        // The globe is not one of the eight slots. It is reached through this definition, which is
        // why visiting it leaves the stored index alone.
        auto* globe = engine::GameObject::create("Globe")->addComponent<LevelDefinition>();
        globe->levelPrefabPath = menu.path();
        refs->menuLevelDefinition = globe;
    }

    // Null when nothing is loaded or when the loaded level is the globe, so tests check it before
    // relying on it.
    RoadSortLevel* roadLevel_() const { return dynamic_cast<RoadSortLevel*>(scene.loaded()); }
    // Null as long as another screen, or none, is up.
    RoadSort::RoadLevelCompleteUI* completeScreen() const {
        return dynamic_cast<RoadSort::RoadLevelCompleteUI*>(scene.manager->ui.get());
    }
    // Finishes the loaded level and waits out the complete screen's click guard.
    void win() {
        // Needs a loaded road level, because the result of the cast is used unchecked.
        scene.act([&] { roadLevel_()->finishLevelWithSuccess(); });
        scene.seconds(1.25f);
    }
    // Goes through the screen's own click handler, so its click guard applies; call it after
    // win().
    void clickContinue() {
        scene.act([&] { completeScreen()->handleAdvanceLevelClick(); });
    }

    // Declared ahead of the templates, so it is built before them and destroyed after them. The
    // paths therefore cannot be passed here and are filled in by the constructor body.
    RoadScene scene{8};
    // Has the same shape as the levels assembled in the content tests: the level on the root and
    // its three generators on one child.
    ScopedTemplate roadLevel{"tests/roadsort/road_level", [](engine::GameObject& root) {
                                 root.addComponent<RoadSortLevel>();
                                 engine::GameObject* maps =
                                     engine::GameObject::create("Maps", &root.transform());
                                 maps->addComponent<RoadSort::RoadLevelMapGenerator>();
                                 maps->addComponent<RoadSort::RoadBoardGenerator>();
                                 maps->addComponent<RoadSort::NumberlinkLevelGenerator>();
                             }};
    ScopedTemplate menu{"tests/roadsort/globe_level",
                        [](engine::GameObject& root) { root.addComponent<RoadSort::RoadMenuLevel>(); }};
    ScopedTemplate menuScreen{"tests/roadsort/globe_screen", [](engine::GameObject& root) {
                                  root.addComponent<engine::Canvas>();
                                  root.addComponent<RoadSort::RoadMenuUI>();
                              }};
    ScopedTemplate complete{"tests/roadsort/complete", [](engine::GameObject& root) {
                                root.addComponent<engine::Canvas>();
                                auto* screen = root.addComponent<RoadSort::RoadLevelCompleteUI>();
                                // The title starts out inactive, so finding it active later means
                                // that the screen has shown it.
                                engine::GameObject* title = engine::GameObject::createInactive("City");
                                title->transform().setParent(&root.transform());
                                screen->cityTitle = title->addComponent<engine::Text>();
                            }};
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    RoadSort::RoadCamera* roadCamera = nullptr;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
};

// Index 4 is the first city: 4 - 3 - 1 = 0.
TEST_F(RoadSortLevelFlowTest, ACityLevelNamesItsCityOnTheCompleteScreen) {
    scene.start(4);
    ASSERT_TRUE(scene.runUntilStarted());
    ASSERT_NE(roadLevel_(), nullptr);
    EXPECT_EQ(roadLevel_()->levelType, RoadSortLevel::LevelType::Regular);
    EXPECT_FALSE(light->enabled()) << "the globe's light is off in a road level";
    // win() is not used here because it waits 1.25 s, and by then the title would already be
    // showing.
    scene.act([&] { roadLevel_()->finishLevelWithSuccess(); });
    RoadSort::RoadLevelCompleteUI* screen = completeScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->cityTitle->gameObject().activeSelf());
    // Pending from the moment the screen opens until the title appears, so an automatic player
    // does not click it away first.
    EXPECT_TRUE(screen->isCityTitlePending()) << "the bot waits for the title";
    scene.seconds(1.0f);
    EXPECT_TRUE(screen->cityTitle->gameObject().activeSelf());
    EXPECT_EQ(screen->cityTitle->text, "Harborview\nComplete!");
    EXPECT_FALSE(screen->isCityTitlePending());
}

TEST_F(RoadSortLevelFlowTest, ATutorialLevelShowsNoCityTitle) {
    scene.start(2);
    ASSERT_TRUE(scene.runUntilStarted());
    win();
    ASSERT_NE(completeScreen(), nullptr);
    // win() has let 1.25 s pass, longer than the 1 s within which a city's title appears, so a
    // late title would have been seen.
    EXPECT_FALSE(completeScreen()->cityTitle->gameObject().activeSelf());
    EXPECT_FALSE(completeScreen()->isCityTitlePending()) << "nothing to wait for";
}

TEST_F(RoadSortLevelFlowTest, ContinuingFromATutorialLoadsTheNextTutorial) {
    scene.start(1);
    ASSERT_TRUE(scene.runUntilStarted());
    win();
    // The index moves on with the win itself, before the player continues.
    EXPECT_EQ(scene.storedIndex(), 2);
    clickContinue();
    ASSERT_TRUE(scene.runUntilStarted());
    ASSERT_NE(roadLevel_(), nullptr);
    EXPECT_EQ(roadLevel_()->getDisplayLevelIndex(), 2);
    EXPECT_EQ(roadLevel_()->levelType, RoadSortLevel::LevelType::Tutorial);
}

// Index 3 is the last tutorial and the next index is a city, so the way on leads through the
// globe.
TEST_F(RoadSortLevelFlowTest, ContinuingPastTheTutorialsZoomsOutAndOpensTheGlobe) {
    scene.start(3);
    ASSERT_TRUE(scene.runUntilStarted());
    win();
    // Read before the click, as the level it describes is about to be left.
    const float playable = roadCamera->getPlayableOrthoSize();
    // Anything logged while starting and winning is dropped, so the transition message can only
    // come from this click.
    scene.log.clear();
    clickContinue();
    scene.seconds(0.125f);
    EXPECT_GT(camera->orthographicSize, playable) << "the camera zooms out";
    EXPECT_FALSE(scene.log.contains("transitionToNextLevel")) << "not before 0.25 s";
    // 0.125 + 0.25 = 0.375 s after the click, beyond the 0.25 s the transition waits for the zoom.
    scene.seconds(0.25f);
    EXPECT_TRUE(scene.log.contains("transitionToNextLevel"));
    ASSERT_TRUE(scene.runUntilStarted());
    auto* globe = dynamic_cast<RoadSort::RoadMenuLevel*>(scene.loaded());
    ASSERT_NE(globe, nullptr);
    EXPECT_NE(globe->menuUi.get(), nullptr) << "the globe screen replaces the level HUD";
    EXPECT_EQ(globe->levelUi.get(), nullptr);
    // Light and perspective come back with the globe, undoing what the road level changed when it
    // loaded.
    EXPECT_TRUE(light->enabled());
    EXPECT_FALSE(camera->orthographic) << "the globe is seen in perspective";
    EXPECT_TRUE(globe->shouldAvoidSendingAnalytics());
    EXPECT_EQ(scene.storedIndex(), 4) << "the globe's Play loads the stored index next";
}

TEST_F(RoadSortLevelFlowTest, AFeatureManagerDecidesWhenTheAdvanceRuns) {
    // Not handed to anyone: the game has to find it in the scene, so it is created before the
    // level starts.
    auto* features = engine::GameObject::create("Features")->addComponent<HoldingFeatureManager>();
    scene.start(1);
    ASSERT_TRUE(scene.runUntilStarted());
    win();
    scene.log.clear();
    clickContinue();
    // A whole second is longer than even the 0.25 s zoom out delay, so an advance that was not
    // held would have shown in the log.
    scene.seconds(1.0f);
    EXPECT_EQ(features->intercepted, 1);
    EXPECT_FALSE(scene.log.contains("transitionToNextLevel")) << "held by the promotion";
    // Fatal, because calling an empty function would throw.
    ASSERT_TRUE(features->held);
    scene.act([&] { features->held(); });
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(roadLevel_()->getDisplayLevelIndex(), 2);
}

TEST_F(RoadSortLevelFlowTest, ALevelThatBuildsNoBoardIsSkippedAndTheIndexMovesOn) {
    // Only the first tutorial is replaced and the list keeps its three entries, so index 2 still
    // means the second tutorial.
    refs->tutorialLevelDefinitions[0] =
        engine::AssetRef<RoadSort::RoadLevelDefinition>("roadsort/does_not_exist");
    scene.start(1);
    scene.frames(2);
    ASSERT_TRUE(scene.runUntilStarted());
    // The wait is repeated to cover both the attempt at index 1 and the load of index 2 that
    // follows the skip.
    scene.frames(2);
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(scene.storedIndex(), 2);
    ASSERT_NE(roadLevel_(), nullptr);
    EXPECT_EQ(roadLevel_()->getDisplayLevelIndex(), 2);
    EXPECT_NE(roadLevel_()->board.get(), nullptr);
    // The count covers both levels, so it also shows that index 2 built its board at the first
    // attempt.
    EXPECT_EQ(scene.log.count("built no board; retrying once"), 1u);
}

TEST_F(RoadSortLevelFlowTest, ASolvedTutorialBoardCompletesTheLevelAfterItsHold) {
    scene.start(2);
    ASSERT_TRUE(scene.runUntilStarted());
    RoadSort::RoadSortBoard* board = roadLevel_()->board.get();
    ASSERT_NE(board, nullptr);
    scene.act([&] { board->autosolve(); });
    // 1.5 s lies inside the 2 s hold and 3 s in total lies beyond it, so the finish must fall
    // between the two checks.
    scene.seconds(1.5f);
    EXPECT_FALSE(roadLevel_()->isFinished()) << "the celebration holds 2 s";
    scene.seconds(1.5f);
    EXPECT_TRUE(roadLevel_()->isFinished());
    EXPECT_NE(completeScreen(), nullptr);
}

TEST_F(RoadSortLevelFlowTest, ASolvedCityBoardHandsOverToTheNextBoard) {
    scene.start(4);
    ASSERT_TRUE(scene.runUntilStarted());
    auto* maps = roadLevel_()->getComponentInChildren<RoadSort::RoadLevelMapGenerator>();
    ASSERT_NE(maps, nullptr);
    // Fatal, because the second board is indexed below.
    ASSERT_GE(maps->boards.size(), 2u);
    RoadSort::RoadSortBoard* first = maps->boards[0].get();
    ASSERT_EQ(roadLevel_()->board.get(), first);
    // The loop below gives up after 64 steps of 0.25 s, which is 16 s. The longest hand-over is 2
    // s of hold, 2 s of drive, 1 s behind the car and 10 s for its arrival, 15 s in all. It stops
    // early once the level changes its board.
    scene.act([&] { first->autosolve(); });
    // The hold, the drive of at most 2 s, 1 s behind the car, then at most 10 s for it to arrive.
    for (int k = 0; k < 16 * 4 && roadLevel_()->board.get() == first; ++k)
        scene.seconds(0.25f);
    EXPECT_EQ(roadLevel_()->board.get(), maps->boards[1].get());
    // Solving a board that is not the last one moves the level on without ending it.
    EXPECT_FALSE(roadLevel_()->isFinished());
    EXPECT_FALSE(scene.log.contains("no single car")) << "the board's single car was sent on";
}

}  // namespace
