/*
 * Keeps a list of road wrappers in step with a path group. A state change or a return to view
 * leads to refresh(), which asks the group for its connected pieces and hands each one to draw();
 * draw() then reuses, makes or destroys the wrapper's drawer, or makes a marker. The visible flag
 * gates refresh(), so it has to be set before one is wanted. Drawers hang under the level where
 * there is one, so their lifetime is managed here by hand.
 */
#include "game/roadsort/levels/visuals/PathVisualizer.h"

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/BoardPathUtils.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/LevelObservables.h"
#include "game/services/VibrationManager.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

bool subwayMap() {
    const FeatureFlags* flags = FeatureFlags::Instance();
    return flags && flags->subwayMapGraphics.enabled();
}

}  // namespace

void PathVisualizer::describe(engine::TypeBuilder<PathVisualizer>& t) {
    t.field("singleCellVisualPrefab", &PathVisualizer::singleCellVisualPrefab)
        .field("paths", &PathVisualizer::paths)
        .field("colorType", &PathVisualizer::colorType)
        .field("board", &PathVisualizer::board)
        .field("roadVisual", &PathVisualizer::roadVisual);
}

// The level is looked up before setObserved(true), because that call draws at once and
// createRoadDrawer() parents the drawers to the level.
void PathVisualizer::start() {
    level = getComponentInParent<RoadSortLevel>(true);
    if (DrawablePathGroup* group = paths.get())
        stateConnection_ = group->pathStateListeners.connect(
            [this](const std::vector<PathState>&, const std::vector<PathState>&) { refresh(); }, this);
    // Seen until the level's visibility grid says otherwise.
    setObserved(true);
    observableManager = findLevelObservableManager(*this);
    if (observableManager) {
        // Half a cell is the distance from a cell's centre to its edge, and getObservedPoints()
        // returns centres; without a grid the padding is 0.
        const float padding = board && board->grid ? board->grid->totalCellSize() * 0.5f : 0.0f;
        startTask(registerWhenReady(observableManager, this, padding));
    }
}

// The listener captures this, so it is disconnected before anything is torn down. Drawers are
// destroyed one by one because they may be children of the level and would then outlive this
// object.
void PathVisualizer::onDestroy() {
    stateConnection_.disconnect();
    if (ObservableManager* manager = observableManager.get()) manager->unregisterObservable(this);
    for (RoadWrapper& road : roads)
        if (RoadDrawer* drawer = road.roadDrawer.get()) engine::destroy(&drawer->gameObject());
    roads.clear();
    for (const auto& marker : singleCellVisuals)
        if (marker) engine::destroy(&marker->gameObject());
    singleCellVisuals.clear();
}

void PathVisualizer::setObserved(bool observed) {
    // Set first, since refresh() returns at once while this is false. connectedPathCount is kept
    // when roads are removed, so a piece count that changed out of view plays its haptic on
    // return.
    visible = observed;
    if (observed) {
        refresh();
    } else {
        // Taking the last one each time spares erase() from shifting the others.
        while (!roads.empty())
            removeRoad(roads.size() - 1);
    }
    for (const auto& marker : singleCellVisuals)
        if (marker) marker->gameObject().setActive(observed);
}

PathSingleCellVisual* PathVisualizer::getSingleCellVisual(IntVec2 cell) const {
    for (const auto& marker : singleCellVisuals)
        if (marker && marker->cell == cell) return marker.get();
    return nullptr;
}

// The marker returned is not yet listed: draw() is what adds it to singleCellVisuals. An instance
// that lacks the component is destroyed again, so no stray object stays in the scene.
PathSingleCellVisual* PathVisualizer::makeSingleCellVisual(const engine::GameObject* prefab, IntVec2 cell) {
    if (!prefab || !board || !board->grid) return nullptr;
    const engine::Vector3 at = board->grid->getWorldCellPosition(cell, true, true);
    engine::GameObject* made = engine::instantiate(*prefab, at, prefab->transform().rotation(), &transform());
    auto* marker = made ? made->getComponent<PathSingleCellVisual>() : nullptr;
    if (!marker) {
        if (made) engine::destroy(made);
        return nullptr;
    }
    marker->setColor(colorType);
    marker->cell = cell;
    marker->board = board;
    return marker;
}

PathSingleCellVisual* PathVisualizer::createSingleCellVisual(IntVec2 cell) {
    const engine::GameObject* prefab = singleCellVisualPrefab.get();
    if (!prefab)
        if (const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance())
            prefab = refs->pathSingleCellVisual.get();
    return makeSingleCellVisual(prefab, cell);
}

std::vector<engine::Vector3> PathVisualizer::getObservedPoints() {
    std::vector<engine::Vector3> points;
    const DrawablePathGroup* group = paths.get();
    const RoadSortBoard* b = board.get();
    if (!group || !b || !b->grid) return points;
    points.reserve(group->solutionPath.size());
    for (IntVec2 cell : group->solutionPath)
        points.push_back(b->grid->getWorldCellPosition(cell, true, true));
    return points;
}

// Later wrappers move down one place, so indices and references into roads taken before this call
// no longer hold. An index past the end is ignored.
void PathVisualizer::removeRoad(size_t index) {
    if (index >= roads.size()) return;
    if (RoadDrawer* drawer = roads[index].roadDrawer.get()) engine::destroy(&drawer->gameObject());
    roads.erase(roads.begin() + std::ptrdiff_t(index));
}

// The colour is read once, when the drawer is made; refresh() reuses drawers without setting it
// again.
RoadDrawer* PathVisualizer::createRoadDrawer() {
    engine::Transform* parent = level ? &level->transform() : &transform();
    auto* drawer = PrefabUtils::newGameObjectWithComponent<RoadDrawer>(parent, "RoadDrawer");
    drawer->board = board;
    drawer->color = Common::ColorTypeHelper::getColor(colorType);
    return drawer;
}

void PathVisualizer::refresh() {
    if (!visible) return;
    DrawablePathGroup* group = paths.get();
    if (!group) return;
    const std::vector<PathWithPivot> pieces = group->getConnectedPathWithPivot();
    const int count = int(pieces.size());
    // Going from 3 pieces to 2 vibrates; a previous count of 0 stays silent, as on the first
    // refresh.
    if (connectedPathCount != 0 && connectedPathCount != count) VibrationManager::vibrateMediumImpact();
    connectedPathCount = count;

    // Wrappers are taken in piece order; those left over are removed.
    size_t used = 0;
    for (const PathWithPivot& piece : pieces) {
        // The list grows before the reference is taken, since emplace_back() may move the
        // wrappers; draw() must not resize roads while it holds that reference.
        if (used == roads.size()) roads.emplace_back();
        RoadWrapper& road = roads[used++];
        road.pathStates = piece.pathStates;
        bool extendStart = true, extendEnd = true;
        // Under the subway map an open road stretches on only past an end that leaves the board (or
        // towards the board from off it), so a stub ending on the board stops at its cell.
        if (subwayMap() && piece.cells.size() >= 2 && !group->areAllConnected() && board) {
            const IntVec2 first = piece.cells.front(), last = piece.cells.back();
            const bool firstIn = board->isWithinBounds(first.x, first.y);
            const bool lastIn = board->isWithinBounds(last.x, last.y);
            // Only a piece with one end on the board and one off it loses an extension, at the
            // on-board end: with firstIn true and lastIn false, extendStart is false and extendEnd
            // is true.
            extendStart = lastIn || !firstIn;
            extendEnd = firstIn || !lastIn;
        }
        draw(piece.cells, road, piece.pivot, extendStart, extendEnd);
    }
    while (roads.size() > used)
        removeRoad(roads.size() - 1);
}

void PathVisualizer::draw(const std::vector<IntVec2>& allCells, RoadWrapper& road, engine::Vector2 pivot,
                          bool extendStart, bool extendEnd) {
    if (allCells.size() < 2 || !board) {
        if (RoadDrawer* drawer = road.roadDrawer.get()) engine::destroy(&drawer->gameObject());
        // Cleared so that a piece growing back to two cells gets a new drawer below.
        road.roadDrawer = {};
        if (allCells.size() == 1 && !road.visual)
            if (PathSingleCellVisual* marker = createSingleCellVisual(allCells.front())) {
                road.visual = marker;
                singleCellVisuals.emplace_back(marker);
            }
        return;
    }
    if (!road.roadDrawer) {
        RoadDrawer* made = createRoadDrawer();
        // A drawer that brings no style of its own takes the visualizer's.
        if (!made->roadVisual) made->roadVisual = roadVisual;
        road.roadDrawer = made;
    }
    RoadDrawer* drawer = road.roadDrawer.get();
    const std::vector<engine::Vector3> points =
        PathUtils::getPathPoints(*board, allCells, true, engine::Vector2{0.0f, 0.0f}, pivot, extendStart,
                                 extendEnd, isMoreCurvedPath());
    drawer->drawRoad(points);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathVisualizer)
PP_TYPE_IMPL(RoadSort::BusStopPathVisualizer)
