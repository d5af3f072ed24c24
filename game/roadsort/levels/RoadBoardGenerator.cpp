/*
 * Builds a level's grid and board and clears away earlier ones. generate() deletes first, then
 * makes the grid and passes it to the board, which stores the pointer; everything hangs under the
 * transform from levelTransform().
 */
#include "game/roadsort/levels/RoadBoardGenerator.h"

#include "engine/scene/game_object.h"
#include "game/roadsort/levels/LiveComponentSearch.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

// Without a level above it, the generator's own object serves as the parent.
engine::Transform* RoadBoardGenerator::levelTransform() const {
    if (RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true)) return &level->transform();
    return const_cast<engine::Transform*>(&transform());
}

RoadSortGrid* RoadBoardGenerator::generateGrid() {
    auto* grid = PrefabUtils::newGameObjectWithComponent<RoadSortGrid>(levelTransform(), "Grid");
    grid->gapSize = 0.0f;
    grid->gridWidth = gridSize.x;
    grid->gridHeight = gridSize.y;
    // The sizes must be set before this call, which initialises the grid from them.
    grid->forceInitialize();
    return grid;
}

RoadSortBoard* RoadBoardGenerator::generateBoard(RoadSortGrid* grid) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const engine::GameObject* prefab = refs ? refs->board.get() : nullptr;
    RoadSortBoard* board = nullptr;
    if (prefab) {
        engine::GameObject* instance = PrefabUtils::instantiatePrefab(*prefab, levelTransform());
        board = instance->getComponent<RoadSortBoard>();
        if (!board) board = instance->addComponent<RoadSortBoard>();
    } else {
        board = PrefabUtils::newGameObjectWithComponent<RoadSortBoard>(levelTransform(), "Board");
    }
    // One unit is one cell: a 5 by 5 board is scaled to (5, 1, 5).
    board->transform().setLocalScale({float(boardSize.x), 1.0f, float(boardSize.y)});
    board->boardToGridOffset = boardOffset;
    board->boardWidth = boardSize.x;
    board->boardHeight = boardSize.y;
    board->grid = grid;
    // Comes last, once size, offset and grid are in place.
    board->drawCells();
    return board;
}

void RoadBoardGenerator::deleteExistingBoardsAndGrids() {
    engine::GameObject& level = levelTransform()->gameObject();
    for (RoadSortGrid* grid : findLiveComponentsInChildren<RoadSortGrid>(level))
        engine::destroy(&grid->gameObject());
    for (RoadSortBoard* board : findLiveComponentsInChildren<RoadSortBoard>(level))
        destroyBoard(*board);
}

void RoadBoardGenerator::destroyBoard(RoadSortBoard& board) {
    // Cleanup runs while the board still owns its record; a board without such a record skips it.
    if (auto* meta = dynamic_cast<RoadLevelGenerator::Meta*>(board.levelMeta.get())) meta->cleanup();
    engine::destroy(&board.gameObject());
}

void RoadBoardGenerator::generate() {
    deleteExistingBoardsAndGrids();
    generateBoard(generateGrid());
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadBoardGenerator)
