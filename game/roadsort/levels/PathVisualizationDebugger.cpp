/*
 * Assembles a one-path walkway in a single pass: cell visuals, a path object carrying the path,
 * its group and a cell provider, then two barriers and a spawner with its pedestrian view. Cells
 * and barriers hang under the chosen root, while the road view, spawner and pedestrian view are
 * children of the path object. Path and provider take the same waypoint list, so road and barriers
 * describe the same cells. The path is initialized once its fields are set, the group after it,
 * and only then is the spawner given the group to monitor.
 */
#include "game/roadsort/levels/PathVisualizationDebugger.h"

#include "engine/log/log.h"
#include "engine/scene/transform.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathBarrier.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/roadsort/levels/visuals/RoadViews.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void PathVisualizationDebugger::initialize() {
    RoadSortBoard* b = board.get();
    GridPathWaypoints* cells = waypoints.get();
    if (!b || !cells) {
        engine::Log::error("PathVisualizationDebugger needs a board and waypoints", this);
        return;
    }
    // Without a level above this object, the pieces become its siblings under its own parent.
    auto* level = getComponentInParent<RoadSortLevel>(true);
    engine::Transform* root = level ? &level->transform() : transform().parent();
    constexpr Common::ColorType kColor = Common::ColorType::Yellow;

    auto* cellVisualizer = PrefabUtils::newGameObjectWithComponent<BoardCellVisualizer>(root, "Cells");
    cellVisualizer->board = b;
    cellVisualizer->visualizeBoard();

    engine::GameObject* pathObject = PrefabUtils::newGameObject(root, "Path");
    auto* path = pathObject->addComponent<DrawablePath>();
    path->gridPathWaypoints = cells;
    path->board = b;
    path->registerTouch = false;
    // The visualizer and the spawner take a group rather than a path, so the single path is
    // wrapped in one.
    auto* group = pathObject->addComponent<DrawablePathGroup>();
    group->board = b;
    group->drawablePaths.emplace_back(path);

    auto* visualizer =
        PrefabUtils::newGameObjectWithComponent<PathVisualizer>(&pathObject->transform(), "PathVisualizer");
    visualizer->paths = group;
    visualizer->board = b;
    visualizer->colorType = kColor;
    visualizer->singleCellVisualPrefab = singleCellVisualPrefab;
    visualizer->roadVisual = visualizer->gameObject().addComponent<InnerRoadVisual>();

    auto* provider = pathObject->addComponent<GridPathProvider>();
    provider->gridPathWaypoints = cells;
    provider->board = b;
    auto* left = PrefabUtils::newGameObjectWithComponent<PathBarrier>(root, "LeftBarrier");
    left->color = kColor;
    left->pathProvider = provider;
    left->linePrefab = barrierViewPrefab;
    left->limitScale = {kBarrierMinimum, kBarrierMaximum};
    left->drawBack = true;
    left->drawFront = true;
    auto* right = PrefabUtils::newGameObjectWithComponent<PathBarrier>(root, "RightBarrier");
    right->color = kColor;
    right->pathProvider = provider;
    right->linePrefab = barrierViewPrefab;
    right->limitScale = left->limitScale;
    // Mirrors the left barrier's offset: 0.5 there gives -0.5 here. The left offset is not set
    // above, so this follows the PathBarrier default; a custom left value must be assigned before
    // this line.
    right->sideOffset = -left->sideOffset;

    auto* spawner = PrefabUtils::newGameObjectWithComponent<PathAgentSpawner>(&pathObject->transform(),
                                                                              "PathAgentSpawner");
    spawner->board = b;
    spawner->agentRadius = kAgentRadius;
    spawner->pathPadding = kPathPadding;
    path->initialize();
    group->forceInitialize();
    spawner->monitorPath(group);

    auto* walkers = PrefabUtils::newGameObjectWithComponent<PedestrianVisualizer>(&pathObject->transform(),
                                                                                  "PedestrianVisualizer");
    // The two point at each other, so both must exist before they are linked. monitorPath has
    // already run by now, with agentVisualizer still at its default.
    spawner->agentVisualizer = walkers;
    spawner->maxConcurrentAgents = kMaxConcurrentAgents;
    walkers->spawner = spawner;
    walkers->color = kColor;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathVisualizationDebugger)
