/*
 * Creates coins under the level, on a given cell or a randomly drawn one, and announces each to
 * its listeners. Coins do not report back when they end; a task started in initialize polls them
 * and prunes the list. Spawning does not depend on that task and may happen earlier.
 */
#include "game/roadsort/board/BoardCollectibleSpawner.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RandomUtils.h"

namespace RoadSort {

void BoardCollectibleSpawner::describe(engine::TypeBuilder<BoardCollectibleSpawner>& t) {
    t.field("board", &BoardCollectibleSpawner::board);
}

void BoardCollectibleSpawner::awake() {
    LevelStartAwareBehavior::awake();
    level = getComponentInParent<BoardLevel>(true);
}

void BoardCollectibleSpawner::initialize() {
    startTask(doMonitor());
}

engine::Task BoardCollectibleSpawner::doMonitor() {
    // The task ends at the first check that finds the component inactive or disabled.
    while (isActiveAndEnabled()) {
        if (!board || !board->isActive()) {
            co_await engine::waitSeconds(kInactiveBoardRecheck);
            continue;
        }
        // Drops handles whose coin is gone as well as coins that are still there but terminated.
        std::erase_if(collectibles, [](const auto& h) { return !h || h->isTerminated(); });
        co_await engine::nextFrame();
    }
}

BoardCollectible* BoardCollectibleSpawner::spawnCollectible(IntVec2 boardCell) {
    // Spawning may come before the spawner woke (while its level is being built).
    if (!level) level = getComponentInParent<BoardLevel>(true);
    engine::Transform* parent = level ? &level->transform() : nullptr;
    auto* collectible = PrefabUtils::newGameObjectWithComponent<BoardCollectible>(parent, "Collectible");
    collectible->cell = boardCell;
    collectible->board = board;
    // Needs cell and board, so both are set first. Listeners are called after it and can rely on
    // the coin's position.
    collectible->refreshPosition();
    addCollectible(collectible);
    spawnListeners.invoke(collectible);
    handleCollectibleSpawned(collectible);
    return collectible;
}

BoardCollectible* BoardCollectibleSpawner::trySpawnRandomCollectible() {
    const std::optional<IntVec2> cell = getRandomUnoccupiedCell();
    return cell ? spawnCollectible(*cell) : nullptr;
}

// Each draw is independent and a failed one is not repeated, so count is an upper limit.
void BoardCollectibleSpawner::spawnRandomCollectibles(int count) {
    for (int i = 0; i < count; ++i)
        trySpawnRandomCollectible();
}

IntVec2 BoardCollectibleSpawner::getRandomCell() const {
    const int width = board ? board->boardWidth : 0;
    const int height = board ? board->boardHeight : 0;
    return {RandomUtils::getRange(0, width), RandomUtils::getRange(0, height)};
}

// Only coins registered on the grid count, and a coin registers in its own initialize. Without a
// board or grid every cell reads as free.
bool BoardCollectibleSpawner::isCellOccupied(IntVec2 boardCell) const {
    const RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    return grid && grid->getCellComponent<BoardCollectible>(board->convertBoardCoordToGridCoord(boardCell));
}

// Draws a limited number of cells instead of scanning the board, so on a crowded board it can
// return none although a free cell exists. With 9 of 10 cells taken and even draws, all ten miss
// about 35% of the time.
std::optional<IntVec2> BoardCollectibleSpawner::getRandomUnoccupiedCell() const {
    if (!board || board->boardWidth <= 0 || board->boardHeight <= 0) return std::nullopt;
    for (int i = 0; i < kRandomCellDraws; ++i) {
        const IntVec2 cell = getRandomCell();
        if (!isCellOccupied(cell)) return cell;
    }
    return std::nullopt;
}

void BoardCollectibleSpawner::removeCollectible(BoardCollectible* c) {
    const auto it =
        std::find_if(collectibles.begin(), collectibles.end(), [c](const auto& h) { return h.get() == c; });
    if (it != collectibles.end()) collectibles.erase(it);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BoardCollectibleSpawner)
