#include "game/roadsort/levels/RoadSortTestLevels.h"

#include <vector>

#include "engine/content/resources.h"
#include "engine/math/color.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/InputManager.h"
#include "game/roadsort/board/BoardCollectibleSpawner.h"
#include "game/roadsort/board/BoardCollectibleVisualizer.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathAgentSwallower.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/util/IntVec2.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

constexpr int kBoardWidth = 6;
constexpr int kBoardHeight = 8;
// The primitive plane is 10 x 10 units; a tenth of it is one cell once the board is scaled to its cells.
constexpr float kPlaneToCell = 0.1f;
// Just below the roads, whose bands are swept through the cell centres.
constexpr float kSurfaceDepth = -0.08f;

struct TestRoad {
    engine::Color color;
    Common::ColorType carColor;
    std::vector<IntVec2> cells;
};

// Cars rise at the road's start, drive it and leave at its end, one at a time.
void addCars(engine::GameObject& root, RoadSortBoard* board, const TestRoad& road, size_t index) {
    engine::Transform* parent = &root.transform();
    const std::string suffix = " " + std::to_string(index + 1);
    auto* spawner = PrefabUtils::newGameObjectWithComponent<CarSpawner>(parent, "Cars" + suffix);
    spawner->board = board;
    spawner->cells = road.cells;
    spawner->maxConcurrentAgentsAtInitialization = 1;
    auto* visualizer = PrefabUtils::newGameObjectWithComponent<CarVisualizer>(parent, "Car Visuals" + suffix);
    visualizer->color = road.carColor;
    visualizer->spawner = spawner;
    spawner->agentVisualizer = visualizer;
    auto* swallower =
        PrefabUtils::newGameObjectWithComponent<SimplePathAgentSwallower>(parent, "Road End" + suffix);
    swallower->spawner = spawner;
    spawner->swallower = swallower;
}

void buildBoardLevel(engine::GameObject& root) {
    root.addComponent<RoadSortLevel>();
    // The level's touch hub, which the board's touch dispatch will listen to.
    PrefabUtils::newGameObjectWithComponent<Vimbel::InputManager>(&root.transform(), "Input");
    // The level's own key light, as the road level template has (the scene it runs in may have none).
    auto* light = PrefabUtils::newGameObjectWithComponent<engine::Light>(&root.transform(), "Board Light");
    light->transform().setLocalRotation({0.4226183f, 0.2f, 0, 0.8845f});
    light->lightType = engine::LightType::Directional;

    auto* grid = PrefabUtils::newGameObjectWithComponent<RoadSortGrid>(&root.transform(), "Grid");
    grid->gridWidth = kBoardWidth;
    grid->gridHeight = kBoardHeight;
    grid->cellSize = 1.0f;
    grid->gapSize = 0.0f;

    auto* board = PrefabUtils::newGameObjectWithComponent<RoadSortBoard>(&root.transform(), "Board");
    board->grid = grid;
    board->boardWidth = kBoardWidth;
    board->boardHeight = kBoardHeight;
    board->active = true;
    engine::GameObject* surface = PrefabUtils::newGameObject(&board->transform(), "Surface");
    surface->transform().setLocalPosition({0.0f, kSurfaceDepth, 0.0f});
    surface->transform().setLocalScale({kPlaneToCell, 1.0f, kPlaneToCell});
    surface->addComponent<engine::MeshFilter>()->setSharedMesh(
        engine::primitives::shared(engine::PrimitiveType::Plane));
    auto surfaceMaterial = engine::Material::create("Standard", "Road Board");
    surfaceMaterial->setColor({0.55f, 0.78f, 0.42f, 1.0f});
    surface->addComponent<engine::MeshRenderer>()->setSharedMaterials({surfaceMaterial});
    board->generate();

    const std::vector<TestRoad> roads{
        {{0.93f, 0.33f, 0.29f, 1.0f},
         Common::ColorType::Red,
         {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {{0.25f, 0.5f, 0.9f, 1.0f}, Common::ColorType::Blue, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {3, 5}}},
        {{0.98f, 0.8f, 0.2f, 1.0f}, Common::ColorType::Yellow, {{5, 7}, {5, 6}, {5, 5}}},
    };
    // A coin on each of the two longer roads, for their cars to collect.
    auto* coins =
        PrefabUtils::newGameObjectWithComponent<BoardCollectibleSpawner>(&root.transform(), "Coins");
    coins->board = board;
    auto* coinVisuals =
        PrefabUtils::newGameObjectWithComponent<BoardCoinVisualizer>(&root.transform(), "Coin Visuals");
    coinVisuals->spawner = coins;
    coinVisuals->forceInitialize();
    for (IntVec2 cell : {IntVec2{4, 3}, IntVec2{3, 6}})
        coins->spawnCollectible(cell);
    for (size_t i = 0; i < roads.size(); ++i) {
        auto* drawer = PrefabUtils::newGameObjectWithComponent<RoadDrawer>(&root.transform(),
                                                                           "Road " + std::to_string(i + 1));
        drawer->board = board;
        drawer->color = roads[i].color;
        drawer->drawRoad(roads[i].cells, false, engine::Vector2{}, true, true);
        addCars(root, board, roads[i], i);
    }
}

}  // namespace

void registerRoadSortTestLevels() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kBoardTestLevelPath, buildBoardLevel);
}

}  // namespace RoadSort
