/*
 * Builds and removes floor tile objects as an area comes into and goes out of view. The state is
 * initialized, observed and the visuals list: refreshVisibility() derives the list from the two
 * flags, and both setObserved() and the redraw task go through it. It is virtual, so
 * BoardCellVisualizer substitutes a fill shaped by the board while sharing start-up, redraw and
 * teardown. A non-empty list counts as already built, so a rebuild has to clear it first.
 */
#include "game/roadsort/levels/visuals/CellVisualizer.h"

#include "engine/math/quaternion.h"
#include "engine/scene/instantiate.h"
#include "game/core/FeatureFlags.h"
#include "game/grid/Cell.h"
#include "game/roadsort/board/CellVisualComponent.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "game/roadsort/levels/visuals/LevelObservables.h"

namespace RoadSort {

namespace {

bool subwayMap() {
    const FeatureFlags* flags = FeatureFlags::Instance();
    // A missing flags instance counts as the subway look being off.
    return flags && flags->subwayMapGraphics.enabled();
}

}  // namespace

void CellVisualizer::describe(engine::TypeBuilder<CellVisualizer>& t) {
    t.field("grid", &CellVisualizer::grid)
        .field("rect", &CellVisualizer::rect)
        .field("cellVisualPrefab", &CellVisualizer::cellVisualPrefab);
}

void CellVisualizer::visualizeBoard() {
    startTask(doVisualize());
}

engine::Task CellVisualizer::doVisualize() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // This has to be set before setObserved(), whose refreshVisibility() call would otherwise take
    // the clearing branch and build nothing.
    initialized = true;
    // Seen until the level's visibility grid says otherwise.
    setObserved(true);
    observableManager = findLevelObservableManager(*this);
    if (!observableManager) co_return;
    // Half a cell of margin: a total cell size of 1.0 gives 0.5, and a missing grid gives 0.
    const float padding = grid ? grid->totalCellSize() * 0.5f : 0.0f;
    engine::Task registration = registerWhenReady(observableManager, this, padding);
    co_await registration;
}

void CellVisualizer::setObserved(bool b) {
    observed = b;
    refreshVisibility();
}

const engine::GameObject* CellVisualizer::boardTile() {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs) return nullptr;
    return subwayMap() ? refs->subwayCellVisual.get() : refs->cellVisual.get();
}

void CellVisualizer::addTile(const engine::GameObject& prefab, IntVec2 cell) {
    // The grid is dereferenced without a test here, so callers check it first, as both
    // refreshVisibility() versions do.
    const engine::Vector3 at = grid->getWorldCellPosition(cell, true, true);
    engine::GameObject* tile = engine::instantiate(prefab, at, prefab.transform().rotation(), &transform());
    if (tile) visuals.emplace_back(tile);
}

void CellVisualizer::refreshVisibility() {
    if (!initialized || !observed) {
        clear();
        return;
    }
    if (!visuals.empty()) return;
    const engine::GameObject* prefab = cellVisualPrefab.get() ? cellVisualPrefab.get() : boardTile();
    if (!prefab || !grid) return;
    // A rect with x 2, y 3, width 2 and height 1 gives tiles at (2,3) and (3,3); a zero width or
    // height gives none.
    for (int i = 0; i < rect.width; ++i)
        for (int j = 0; j < rect.height; ++j)
            addTile(*prefab, {rect.x + i, rect.y + j});
}

std::vector<engine::Vector3> CellVisualizer::getObservedPoints() {
    if (!grid) return {};
    return {grid->getWorldCellPosition({rect.x, rect.y}, true, true),
            grid->getWorldCellPosition({rect.x + rect.width, rect.y + rect.height}, true, true)};
}

void CellVisualizer::clear() {
    // A tile may have been destroyed elsewhere, so each handle is tested before use.
    for (const auto& tile : visuals)
        if (tile) engine::destroy(tile.get());
    visuals.clear();
}

void CellVisualizer::forceRedraw() {
    redrawRequested.invoke();
    // Dropping the pending task restarts the two-frame wait, so three calls in one frame leave a
    // single rebuild, timed from the last of them.
    forceRedrawTask.stop();
    forceRedrawTask = startTask(doForceRedraw());
}

engine::Task CellVisualizer::doForceRedraw() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    if (visuals.empty()) co_return;
    // Without this, refreshVisibility() would find the list filled and return with the old tiles
    // still in place.
    clear();
    refreshVisibility();
}

void CellVisualizer::onDestroy() {
    // Registration handed the manager a raw pointer to this object, so it must be withdrawn before
    // the object goes away.
    if (ObservableManager* manager = observableManager.get()) manager->unregisterObservable(this);
    clear();
}

void BoardCellVisualizer::refreshVisibility() {
    if (!initialized || !observed) {
        clear();
        return;
    }
    if (!visuals.empty()) return;
    const engine::GameObject* prefab = boardTile();
    const RoadSortBoard* b = board.get();
    if (!prefab || !b || !grid) return;
    for (int i = 0; i < b->boardWidth; ++i) {
        for (int j = 0; j < b->boardHeight; ++j) {
            const IntVec2 cell = b->convertBoardCoordToGridCoord(IntVec2{i, j});
            // A coordinate without a cell object still gets a tile. Where there is one, a single
            // refusing occupant is enough to leave the cell bare.
            if (const Jam::Cell* occupied = grid->getCell(cell)) {
                bool skip = false;
                if (auto occupants = occupied->getComponents<CellVisualComponent>())
                    for (const CellVisualComponent* occupant : *occupants)
                        skip = skip || !occupant->canDrawDefaultCellVisual(this);
                // A fixed one-cell road end keeps its cell bare.
                if (auto parts = occupied->getComponents<DrawablePath>())
                    for (const DrawablePath* part : *parts)
                        skip = skip || (!part->registerTouch && part->cells().size() == 1);
                if (skip) continue;
            }
            addTile(*prefab, cell);
        }
    }
}

std::vector<engine::Vector3> BoardCellVisualizer::getObservedPoints() {
    const RoadSortBoard* b = board.get();
    return b ? b->getObservablePoints() : std::vector<engine::Vector3>{};
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CellVisualizer)
PP_TYPE_IMPL(RoadSort::BoardCellVisualizer)
