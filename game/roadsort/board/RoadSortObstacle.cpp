/*
 * Builds the visible band of an obstacle from its path provider and marks the path's cells as
 * obstructed on the board grid. initialize draws first and registers second, and the two are
 * independent: a path of one cell gets no band but is still registered. The band is a mesh creator
 * on a child object, fed with the provider's Bézier path and the level's obstacle material.
 */
#include "game/roadsort/board/RoadSortObstacle.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/ObstacleCellBehavior.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void RoadSortObstacle::initialize() {
    createRoad();
    const GridPathProvider* provider = pathProvider.get();
    const std::vector<IntVec2>* cells = provider ? provider->waypoints() : nullptr;
    RoadSortBoard* board = provider ? provider->board.get() : nullptr;
    Jam::Grid* grid = board ? board->grid.get() : nullptr;
    if (!cells || !grid) return;
    auto* obstacle = gameObject().addComponent<Jam::ObstacleCellBehavior>();
    obstacle->registerOn(*grid, *cells);
}

void RoadSortObstacle::createRoad() {
    // Comes before the checks below, so a rebuild never leaves two bands, and a path that has
    // become too short leaves none.
    if (engine::GameObject* old = road.get()) engine::destroyImmediate(old);
    road = nullptr;
    GridPathProvider* provider = pathProvider.get();
    const std::vector<IntVec2>* cells = provider ? provider->waypoints() : nullptr;
    if (!cells || cells->size() <= 1) return;
    engine::PathCreator* path = provider->getBezierPath();
    const RoadSortBoard* board = provider->board.get();
    if (!path || !path->hasPath() || !board || !board->grid) return;
    // With a cell size of 2 and a padding of 0.1, halfWidth is (0.5 - 0.1) * 2 = 0.8; a padding of
    // 0.5 or more gives 0.
    const float cell = board->grid->totalCellSize();
    // Bounded: a padding from content never gives a band of negative width.
    const float halfWidth = std::max(0.0f, 0.5f - padding) * cell;

    engine::GameObject* holder = PrefabUtils::newGameObject(&transform(), "Road");
    road = holder;
    engine::GameObject* inner = PrefabUtils::newGameObject(&holder->transform(), "RoadMeshCreator-Inner");
    auto* creator = inner->addComponent<RoadMeshCreator>();
    creator->bezierPath = path;
    const BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true);
    std::shared_ptr<engine::Material> material = level ? level->obstacleMaterial() : nullptr;
    creator->roadMaterial = material;
    creator->undersideMaterial = material;
    // Scaled by the path's length, so the texture density is the same on short and long strips.
    creator->textureTiling = path->path().length() * kTilingPerUnit;
    creator->upVector = engine::Vector3::up();
    creator->flattenSurface = true;
    creator->roadWidth = halfWidth;
    creator->thickness = height * 0.5f;
    creator->positionOffset = engine::Vector3::up() * (height + kLift);
    // Comes last, once all the settings above are in place.
    creator->triggerUpdate();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadSortObstacle)
PP_TYPE_IMPL(RoadSort::RoadLine)
