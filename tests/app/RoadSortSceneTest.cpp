// The road-sorting family's scene as `--game road` starts it: the boot loads "RoadSort", whose every index
// plays the road level template, the first one its first tutorial. The board test level (a board standing
// on the grid, initialised, with its drawn roads) is loaded into the same scene in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/math/bounds.h"
#include "engine/register_all_types.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/frame_buffer.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen_follows_window.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameLoader.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/core/LevelDefinition.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/RoadSortTestBoards.h"
#include "game/roadsort/levels/RoadSortTestLevels.h"
#include "game/roadsort/levels/globe/MenuCameraLight.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/roadsort/levels/visuals/PathArrowVisual.h"
#include "game/roadsort/levels/visuals/PathArrowVisualAtBusStop.h"
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"
#include "game/services/RegisterGameServices.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/ui/UICircleTransition.h"
#include "game/ui/UICloudTransition.h"
#include "game/ui/UITransition.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/app/PlayPastGlobeMenu.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

class RoadSortSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::testing::resetRenderState(); }
    void TearDown() override {
        engine::testing::resetRenderState();
        testsupport::resetServiceStandIns();
    }

    // Boots into the family's scene and lets its first level load.
    // The engine's stand-ins and resources start clean with it.
    static bool boot(engine::Engine& engine) { return apptest::bootFamilyScene(engine, "RoadSort", false); }
    // Boots the road scene, then reloads its level as the board test level, under the scene's own camera.
    static bool bootTestBoard(engine::Engine& engine, bool withFrames) {
        if (!apptest::bootFamilyScene(engine, "RoadSort", withFrames)) return false;
        GameManager* manager = GameManager::Instance();
        if (!manager) return false;
        auto* definition = engine::GameObject::create("Board Test Level")->addComponent<LevelDefinition>();
        definition->levelPrefabPath = RoadSort::kBoardTestLevelPath;
        definition->playableGlobalLevelIndex = 1;  // shown in the HUD as the first level
        manager->startTask(manager->reloadLevel(definition));
        engine.runSeconds(3, 1.f / 60.f);
        return manager->level && manager->level->levelDefinition.get() == definition;
    }

    gametest::TempSettings settings;
};

TEST_F(RoadSortSceneTest, TheBootLoadsTheRoadSortingSceneAtTheFirstTutorialOfTheRoadLevelTemplate) {
    engine::LogCapture log;
    {
        engine::Engine engine;
        ASSERT_TRUE(boot(engine));
        EXPECT_EQ(engine.scenes().activeScene().name(), "RoadSort");
        GameManager* manager = GameManager::Instance();
        ASSERT_TRUE(manager && manager->level);
        EXPECT_EQ(manager->getLevelIndex(), 1);
        auto* level = dynamic_cast<RoadSort::RoadSortLevel*>(manager->level.get());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->levelType, RoadSort::RoadSortLevel::LevelType::Tutorial);
        RoadSort::RoadSortBoard* board = level->board.get();
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->isActive());
        EXPECT_TRUE(board->levelMeta) << "a generated board";
        EXPECT_EQ(board->levelMeta->solutionPaths.size(), 1u) << "the first tutorial has one road";
        EXPECT_TRUE(log.contains("Generating map for single board: "));
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no error on the way";
    }
}

// The road visuals' templates the registry names load as what their users expect: the guide arrows
// (theirs and the bus stop's) carry their model, the marker its open and closed sets, the lock a model.
TEST_F(RoadSortSceneTest, TheRegistryNamesTheRoadVisualsTemplates) {
    engine::Engine engine;
    ASSERT_TRUE(boot(engine));
    const RoadSort::RoadSortPrefRefs* refs = RoadSort::RoadSortPrefRefs::Instance();
    ASSERT_NE(refs, nullptr);
    using Check = std::function<bool(const engine::GameObject&)>;
    const auto hasRenderer = [](const engine::GameObject& root) {
        return root.getComponentInChildren<engine::Renderer>(true) != nullptr;
    };
    const struct {
        const char* name;
        const engine::AssetRef<engine::GameObject>* ref;
        Check check;
    } cases[] = {
        {"pathArrowVisual", &refs->pathArrowVisual,
         [](const engine::GameObject& root) {
             const auto* arrow = root.getComponent<RoadSort::PathArrowVisual>();
             return arrow && arrow->arrow;
         }},
        {"pathArrowVisualAtBusStop", &refs->pathArrowVisualAtBusStop,
         [](const engine::GameObject& root) {
             const auto* arrow = root.getComponent<RoadSort::PathArrowVisualAtBusStop>();
             return arrow && arrow->arrow;
         }},
        {"roadPathSingleCellVisual", &refs->roadPathSingleCellVisual,
         [](const engine::GameObject& root) {
             const auto* marker = root.getComponent<RoadSort::PathSingleCellVisual>();
             return marker && !marker->openObjects.empty() && !marker->closedObjects.empty();
         }},
        {"lockQuad", &refs->lockQuad, hasRenderer},
        // The bonus level's closing iris: its cover frames the hole instead of hiding the screen.
        {"circleTransition", &refs->circleTransition,
         [](const engine::GameObject& root) {
             const auto* circle = root.getComponent<UICircleTransition>();
             return circle && circle->maskBg && circle->sight &&
                    circle->maskBg->transform().parent() == &circle->sight->transform() &&
                    circle->maskBg->transform().childCount() == 4;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::GameObject* loaded = c.ref->get();
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(c.check(*loaded));
    }
}

// A city hands over from board to board by moving the board camera's target: the scene's camera must
// follow it, or the next board stays off screen and out of the player's reach.
TEST_F(RoadSortSceneTest, TheSceneCameraFollowsTheBoardCameraTarget) {
    engine::Engine engine;
    ASSERT_TRUE(boot(engine));
    GameManager* manager = GameManager::Instance();
    ASSERT_TRUE(manager && manager->level);
    auto* controller = manager->level->getComponentInChildren<RoadSort::RoadBoardCameraController>();
    ASSERT_NE(controller, nullptr);
    const engine::Vector3 farBoard{-12.0f, 0.0f, 24.0f};
    controller->moveToCameraTarget(farBoard, 0.0f);
    controller->applyCameraChanges();
    engine.runSeconds(2, 1.f / 60.f);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 onScreen = camera->worldToScreenPoint(farBoard);
    EXPECT_NEAR(onScreen.x, engine::Screen::width() * 0.5f, 2.0f);
    EXPECT_NEAR(onScreen.y, engine::Screen::height() * 0.5f, 2.0f);
}

// The HUD's two buttons, tapped where the player sees them on the first tutorial: the gear opens the
// settings dialog, the arrow plays the level again.
TEST_F(RoadSortSceneTest, TheHudButtonsReactToATap) {
    struct Case {
        const char* name;
        engine::Handle<engine::Button> LevelUI::*button;
        std::function<bool(const engine::Handle<Level>& before)> reacted;
    };
    const Case cases[] = {
        {"settings", &LevelUI::settingsButton,
         [](const engine::Handle<Level>&) { return !engine::findObjectsOfType<SettingsDialogUI>().empty(); }},
        {"restart", &LevelUI::restartButton,
         [](const engine::Handle<Level>& before) {
             GameManager* manager = GameManager::Instance();
             return !before && manager && manager->level;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        ASSERT_TRUE(boot(engine));
        GameManager* manager = GameManager::Instance();
        ASSERT_TRUE(manager && manager->level);
        // The player taps once the level has faded in.
        for (int frame = 0; frame < 600 && !engine::findObjectsOfType<UITransition>().empty(); ++frame)
            engine.runFrames(1, 1.f / 60.f);
        ASSERT_TRUE(engine::findObjectsOfType<UITransition>().empty());
        auto* hud = dynamic_cast<LevelUI*>(manager->level->levelUi.get());
        ASSERT_NE(hud, nullptr);
        engine::Button* button = (hud->*c.button).get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        // A screen canvas: the corners are in screen pixels.
        const auto corners = engine::RectTransform::of(button->gameObject()).worldCorners();
        const engine::Handle<Level> before(manager->level.get());
        engine::InputInjector::tap(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        engine.runSeconds(2, 1.f / 60.f);
        EXPECT_TRUE(c.reacted(before));
    }
}

// A finger put down on the open settings dialog belongs to the dialog: the board under it must not take
// the touch and draw a road.
TEST_F(RoadSortSceneTest, TheSettingsDialogKeepsTouchesOffTheBoard) {
    engine::Engine engine;
    ASSERT_TRUE(boot(engine));
    GameManager* manager = GameManager::Instance();
    ASSERT_TRUE(manager && manager->level);
    auto* hud = dynamic_cast<LevelUI*>(manager->level->levelUi.get());
    auto* hub = manager->level->getComponentInChildren<Vimbel::InputManager>();
    ASSERT_TRUE(hud && hub);
    const engine::Vector2 middle{engine::Screen::width() / 2.f, engine::Screen::height() / 2.f};
    engine::InputInjector::beginTouch(0, middle);
    engine.runFrames(2, 1.f / 60.f);
    ASSERT_TRUE(hub->touchDown) << "the board takes a touch while no dialog is open";
    engine::InputInjector::endTouch(0, middle);
    engine.runFrames(2, 1.f / 60.f);

    hud->handleSettingsClick();
    engine.runSeconds(1, 1.f / 60.f);
    ASSERT_FALSE(engine::findObjectsOfType<SettingsDialogUI>().empty());
    engine::InputInjector::beginTouch(0, middle);
    engine.runFrames(2, 1.f / 60.f);
    EXPECT_FALSE(hub->touchDown);
    engine::InputInjector::endTouch(0, middle);
    engine.runFrames(2, 1.f / 60.f);
}

TEST_F(RoadSortSceneTest, AWindowTurnedLandscapeMidLevelKeepsTheBoardFramedAndItsControlsOnScreen) {
    engine::Engine engine;
    ASSERT_TRUE(boot(engine));
    GameManager* manager = GameManager::Instance();
    auto* level = manager ? dynamic_cast<RoadSort::RoadSortLevel*>(manager->level.get()) : nullptr;
    ASSERT_TRUE(level && level->board);
    engine::ScreenFollowsWindow window;
    window.start(540, 960);
    window.resized(960, 540);  // as the window's size-changed event does
    engine.runSeconds(1, 1.f / 60.f);

    ASSERT_EQ(engine::Screen::width(), 960);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->aspect(), 960.f / 540.f, 1e-5f);
    const RoadSort::RoadCamera* roadCamera = RoadSort::RoadCamera::Instance();
    ASSERT_NE(roadCamera, nullptr);
    EXPECT_NEAR(camera->orthographicSize, roadCamera->getOrthoSizeForBoard(level->board.get()), 1e-3f)
        << "framed for the new shape";
    for (const engine::Vector3& corner : level->board->getObservablePoints()) {
        const engine::Vector3 p = camera->worldToScreenPoint(corner);
        EXPECT_TRUE(p.x > 0 && p.x < 960 && p.y > 0 && p.y < 540)
            << "a board corner at " << p.x << ", " << p.y;
    }
    int buttons = 0;
    for (const engine::Button* button : engine::findObjectsOfType<engine::Button>()) {
        const auto c = engine::RectTransform::of(button->gameObject()).worldCorners();
        EXPECT_TRUE(c[0].x >= 0 && c[0].y >= 0 && c[2].x <= 960 && c[2].y <= 540)
            << button->gameObject().name() << " leaves the landscape screen";
        ++buttons;
    }
    EXPECT_GT(buttons, 0) << "the HUD's buttons";
}

TEST_F(RoadSortSceneTest, TheBoardTestLevelStandsOnTheGrid) {
    engine::LogCapture log;
    {
        engine::Engine engine;
        ASSERT_TRUE(bootTestBoard(engine, false));
        GameManager* manager = GameManager::Instance();
        ASSERT_TRUE(manager && manager->level);
        auto* level = dynamic_cast<RoadSort::RoadSortLevel*>(manager->level.get());
        ASSERT_NE(level, nullptr);
        const engine::Transform* boardAt = level->transform().find("Board");
        ASSERT_NE(boardAt, nullptr);
        auto* board = boardAt->gameObject().getComponent<RoadSort::RoadSortBoard>();
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->touchController);
        EXPECT_TRUE(board->isActive());
        EXPECT_EQ(board->segmentOnGrid.size(), (IntVec2{6, 8}));
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no error on the way";
    }
}

TEST_F(RoadSortSceneTest, CarsDriveTheTestBoardsDrawnRoads) {
    engine::Engine engine;
    ASSERT_TRUE(bootTestBoard(engine, false));
    GameManager* manager = GameManager::Instance();
    ASSERT_TRUE(manager && manager->level);
    const std::vector<RoadSort::CarSpawner*> spawners =
        manager->level->getComponentsInChildren<RoadSort::CarSpawner>();
    ASSERT_EQ(spawners.size(), 3u) << "one per road";
    float driven = 0.0f;
    for (int second = 0; second < 4; ++second) {
        std::vector<std::pair<RoadSort::PathAgent*, float>> before;
        for (RoadSort::CarSpawner* spawner : spawners)
            for (RoadSort::PathAgent* car : spawner->getAgents())
                before.emplace_back(car, car->distance);
        engine.runSeconds(1, 1.f / 60.f);
        for (const auto& [car, at] : before)
            if (engine::Handle<RoadSort::PathAgent>(car) && !car->isTerminated())
                driven += car->distance - at;
    }
    EXPECT_GT(driven, 4.0f) << "cars kept driving";
    int visuals = 0;
    for (RoadSort::CarSpawner* spawner : spawners)
        for (RoadSort::PathAgent* car : spawner->getAgents())
            if (spawner->agentVisualizer && spawner->agentVisualizer->getVisualizedAgent(car)) ++visuals;
    EXPECT_GE(visuals, 1) << "and are seen";
}

// The road test boards' roads start and end on the board, where cars rise out of a tunnel and dive back
// in: the board has a body under its surface that holds every car while it is below the surface, so
// none shows under the board's edge.
TEST_F(RoadSortSceneTest, CarsBelowATestBoardsSurfaceStayInsideItsBody) {
    engine::Engine engine;
    ASSERT_TRUE(apptest::bootFamilyScene(engine, "RoadSort", false));
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* definition = engine::GameObject::create("Test Board Level")->addComponent<LevelDefinition>();
    definition->levelPrefabPath = RoadSort::testBoardLevelPath(1);
    definition->playableGlobalLevelIndex = 1;
    manager->startTask(manager->reloadLevel(definition));
    RoadSort::RoadSortBoard* board = nullptr;
    for (int frame = 0; frame < 600 && !board; ++frame) {
        engine.runFrames(1, 1.f / 60.f);
        auto* level = manager->level ? dynamic_cast<RoadSort::RoadSortLevel*>(manager->level.get()) : nullptr;
        if (level && level->levelDefinition.get() == definition) board = level->board.get();
    }
    ASSERT_NE(board, nullptr);
    const engine::Transform* surface = board->transform().find("Surface");
    const engine::Transform* body = board->transform().find("Body");
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(body, nullptr) << "the board has a body under its surface";
    const float top = surface->position().y;
    const engine::Bounds held = body->gameObject().getComponent<engine::MeshRenderer>()->bounds();
    EXPECT_LE(held.max().y, top + 1e-3f);
    const std::vector<RoadSort::CarSpawner*> spawners =
        manager->level->getComponentsInChildren<RoadSort::CarSpawner>();
    ASSERT_FALSE(spawners.empty());
    int below = 0;
    bool solved = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        // Once the cars are out, the solved roads take them to their ends, where they dive in.
        if (frame == 60 && !solved) {
            board->autosolve();
            solved = true;
        }
        for (RoadSort::CarSpawner* spawner : spawners)
            for (RoadSort::PathAgent* car : spawner->getAgents()) {
                RoadSort::PathAgentVisual* visual =
                    spawner->agentVisualizer ? spawner->agentVisualizer->getVisualizedAgent(car) : nullptr;
                if (!visual) continue;
                visual->gameObject().visitUntil(
                    [&](engine::GameObject& go) {
                        const auto* renderer = go.getComponent<engine::MeshRenderer>();
                        if (!renderer || !renderer->enabled()) return true;
                        const engine::Bounds b = renderer->bounds();
                        // Resting on a road its outline hull reaches a little under the surface.
                        if (b.min().y >= top - 0.1f) return true;
                        ++below;
                        // The outline hull may graze the body's side by a few hundredths.
                        constexpr float kGraze = 0.05f;
                        const std::string where = go.name() + " frame " + std::to_string(frame);
                        EXPECT_GE(b.min().x, held.min().x - kGraze) << where;
                        EXPECT_LE(b.max().x, held.max().x + kGraze) << where;
                        EXPECT_GE(b.min().z, held.min().z - kGraze) << where;
                        EXPECT_LE(b.max().z, held.max().z + kGraze) << where;
                        EXPECT_GE(b.min().y, held.min().y - kGraze) << where;
                        return !::testing::Test::HasFailure();
                    },
                    false);
            }
        if (::testing::Test::HasFailure()) break;
        engine.runFrames(1, 1.f / 60.f);
    }
    EXPECT_GT(below, 0) << "cars were seen below the surface";
}

// What the player sees: the board's surface over its cells, the three drawn roads in their colours and the
// cars driving them, under the game's HUD, compared with a stored reference frame (regenerate it with
// PP_UPDATE_GOLDEN=1, then look at it).
TEST_F(RoadSortSceneTest, TheTestBoardMatchesItsReferenceFrame) {
    engine::Engine engine;
    ASSERT_TRUE(bootTestBoard(engine, true));
    EXPECT_TRUE(engine::testing::matchesGoldenFile(
        engine::Display::screen(), std::string(PP_SOURCE_DIR) + "/tests/app/golden/road_board.png",
        "road_board"));
}

// The share of the screen's pixels as light as the cloud cover's white and pale blue.
float cloudShare(const engine::FrameBuffer& frame) {
    int light = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const engine::Color32 c = frame.pixel(x, y);
            light += std::min({c.r, c.g, c.b}) >= 200;
        }
    return float(light) / float(std::max(1, frame.width() * frame.height()));
}

// The globe's Play loads the city behind the road scene's cloud cover: the clouds hide the screen when the
// globe level makes way for the city, in portrait and landscape, and have left once the city shows.
TEST_F(RoadSortSceneTest, TheGlobesPlayLoadsTheCityBehindTheCloudCover) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        const std::string screen = std::to_string(width) + "x" + std::to_string(height);
        settings.store().setInt("PersistedValue:RoadSortLevelIndex", 6);
        engine::Engine engine;
        ASSERT_TRUE(apptest::startFamilyScene(engine, "RoadSort", true));
        engine::Screen::setSize(width, height);
        engine.runSeconds(3, 1.f / 60.f);
        Common::GameLoader::setFamilyScene("");
        GameManager* manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        Level* menu = manager->level.get();
        ASSERT_TRUE(menu && menu->isRoadMenuLevel()) << screen;
        RoadSort::RoadMenuUI* menuUi = static_cast<RoadSort::RoadMenuLevel*>(menu)->menuUi.get();
        ASSERT_NE(menuUi, nullptr);
        for (int frame = 0; frame < 600 && !menuUi->isPlayButtonShown(); ++frame)
            engine.runFrames(1, 1.f / 60.f);
        ASSERT_TRUE(menuUi->isPlayButtonShown()) << screen;
        EXPECT_LT(cloudShare(engine::Display::screen()), 0.2f) << screen << ": the globe shows";
        ASSERT_TRUE(menuUi->playButton->press());
        int frame = 0;
        for (; frame < 300 && manager->level.get() == menu; ++frame)
            engine.runFrames(1, 1.f / 60.f);
        ASSERT_NE(manager->level.get(), menu) << screen << ": the city level took the globe's place";
        EXPECT_NE(engine::findObjectOfType<UICloudTransition>(), nullptr) << screen;
        EXPECT_GT(cloudShare(engine::Display::screen()), 0.98f) << screen << ": clouds cover the change";
        ASSERT_TRUE(apptest::playPastGlobeMenu(engine)) << screen;
        EXPECT_TRUE(apptest::runUntilUncovered(engine)) << screen << ": the cover has ended";
        EXPECT_LT(cloudShare(engine::Display::screen()), 0.2f) << screen << ": the clouds have left the city";
    }
}

// The lights that shine this frame.
std::vector<engine::Light*> shiningLights() {
    std::vector<engine::Light*> on;
    for (engine::Light* light : engine::Light::all())
        if (!light->isDestroyRequested() && light->isActiveAndEnabled() && light->intensity > 0)
            on.push_back(light);
    return on;
}

// One key light at a time: the globe is lit by the light riding on the scene camera, so the side the
// player sees is lit whichever city it turns to, and a city level by its own board light alone.
TEST_F(RoadSortSceneTest, TheGlobeIsLitByTheMenuCameraLightAndACityByItsBoardLightAlone) {
    settings.store().setInt("PersistedValue:RoadSortLevelIndex", 6);
    engine::Engine engine;
    ASSERT_TRUE(apptest::startFamilyScene(engine, "RoadSort", false));
    engine.runSeconds(3, 1.f / 60.f);
    Common::GameLoader::setFamilyScene("");
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    Level* menu = manager->level.get();
    ASSERT_TRUE(menu && menu->isRoadMenuLevel());
    RoadSort::MenuCameraLight* menuLight = RoadSort::MenuCameraLight::Instance();
    ASSERT_NE(menuLight, nullptr) << "the scene has the menu camera's light";
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(menuLight->transform().isChildOf(camera->transform())) << "it turns with the camera";
    std::vector<engine::Light*> on = shiningLights();
    ASSERT_EQ(on.size(), 1u) << "one key light on the globe";
    EXPECT_EQ(on[0], menuLight->light.get());
    // From above and behind the camera: the light runs along the view, downward.
    EXPECT_GT(engine::Vector3::dot(on[0]->transform().forward(), camera->transform().forward()), 0.7f);
    EXPECT_LT(engine::Vector3::dot(on[0]->transform().forward(), camera->transform().up()), 0.f);

    RoadSort::RoadMenuUI* menuUi = static_cast<RoadSort::RoadMenuLevel*>(menu)->menuUi.get();
    ASSERT_NE(menuUi, nullptr);
    for (int frame = 0; frame < 600 && !menuUi->isPlayButtonShown(); ++frame)
        engine.runFrames(1, 1.f / 60.f);
    ASSERT_TRUE(menuUi->isPlayButtonShown());
    ASSERT_TRUE(menuUi->playButton->press());
    for (int frame = 0; frame < 600 && (manager->level.get() == menu || !manager->level); ++frame)
        engine.runFrames(1, 1.f / 60.f);
    ASSERT_NE(manager->level.get(), nullptr);
    ASSERT_NE(manager->level.get(), menu);
    engine.runSeconds(1, 1.f / 60.f);
    on = shiningLights();
    ASSERT_EQ(on.size(), 1u) << "one key light in the city";
    EXPECT_NE(on[0], menuLight->light.get()) << "the menu light is off in a level";
    EXPECT_EQ(on[0]->gameObject().name(), "Board Light");
}

// The first tutorial as the road scene opens it: its one road's ends on the board under the HUD.
TEST_F(RoadSortSceneTest, TheFirstTutorialMatchesItsReferenceFrame) {
    engine::Engine engine;
    ASSERT_TRUE(apptest::bootFamilyScene(engine, "RoadSort", true));
    EXPECT_TRUE(engine::testing::matchesGoldenFile(
        engine::Display::screen(), std::string(PP_SOURCE_DIR) + "/tests/app/golden/road_tutorial.png",
        "road_tutorial"));
}

}  // namespace
namespace {

// A city of several boards, played board by board: once the camera has settled on a board, all of it is
// on screen and clear of the HUD's top bar, in portrait and landscape alike.
class RoadCityFramingTest : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override { engine::testing::resetRenderState(); }
    void TearDown() override {
        engine::testing::resetRenderState();
        testsupport::resetServiceStandIns();
    }
    gametest::TempSettings settings;
};

TEST_P(RoadCityFramingTest, EachBoardOfACityIsFramedOnScreenBelowTheHud) {
    const auto [width, height] = GetParam();
    // Level 8 is Millbrook's boards of 6 to 8 cells; its pick-up truck is already known, so the city
    // itself plays.
    settings.store().setInt("PersistedValue:RoadSortLevelIndex", 8);
    settings.store().setInt("PersistedValue:RoadSort.UnlockedCarBodies", 1);
    settings.store().setString("PersistedValue:RoadSort.UnlockedCarBodies0", "PickUpTruck");
    engine::Engine engine;
    ASSERT_TRUE(apptest::startFamilyScene(engine, "RoadSort", false));
    engine::Screen::setSize(width, height);
    engine.runSeconds(3, 1.f / 60.f);
    Common::GameLoader::setFamilyScene("");
    ASSERT_TRUE(apptest::playPastGlobeMenu(engine));
    ASSERT_TRUE(apptest::runUntilUncovered(engine));
    GameManager* manager = GameManager::Instance();
    auto* level = manager ? dynamic_cast<RoadSort::RoadSortLevel*>(manager->level.get()) : nullptr;
    ASSERT_TRUE(level && level->board);
    const size_t boards = level->getComponentsInChildren<RoadSort::RoadSortBoard>().size();
    ASSERT_GE(boards, 3u);
    int largest = 0;
    for (size_t played = 0; played < boards && level->board; ++played) {
        RoadSort::RoadSortBoard* board = level->board.get();
        largest = std::max(largest, board->boardWidth);
        engine.runSeconds(2, 1.f / 60.f);
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        float hud = float(height);
        for (const engine::Button* button : engine::findObjectsOfType<engine::Button>()) {
            if (!button->gameObject().activeInHierarchy()) continue;
            const auto c = engine::RectTransform::of(button->gameObject()).worldCorners();
            if (c[0].y > float(height) / 2) hud = std::min(hud, c[0].y);
        }
        ASSERT_LT(hud, float(height)) << "the HUD's top bar was found";
        // The board's outer corners: its corner cells' centres, half a cell out.
        const std::vector<engine::Vector3> centres = board->getObservablePoints();
        ASSERT_EQ(centres.size(), 2u);
        for (int cx = 0; cx < 2; ++cx)
            for (int cz = 0; cz < 2; ++cz) {
                const engine::Vector3 corner{cx ? centres[1].x + 0.5f : centres[0].x - 0.5f, centres[0].y,
                                             cz ? centres[1].z + 0.5f : centres[0].z - 0.5f};
                const engine::Vector3 p = camera->worldToScreenPoint(corner);
                const std::string where = "board " + std::to_string(played) + " of " +
                                          std::to_string(board->boardWidth) + " cells, corner at " +
                                          std::to_string(int(p.x)) + ", " + std::to_string(int(p.y));
                EXPECT_GE(p.x, 0.0f) << where;
                EXPECT_LE(p.x, float(width)) << where;
                EXPECT_GE(p.y, 0.0f) << where;
                EXPECT_LE(p.y, hud) << where << ": under the HUD's bar at " << hud;
            }
        board->autosolve();
        for (int frame = 0; frame < 60 * 20 && level->board.get() == board && !level->isFinished(); ++frame)
            engine.runFrames(1, 1.f / 60.f);
        if (level->isFinished()) break;
    }
    EXPECT_GE(largest, 8) << "the city's largest board was framed";
}

INSTANTIATE_TEST_SUITE_P(Screens, RoadCityFramingTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}, std::pair{960, 540}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
