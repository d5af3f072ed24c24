#include "game/roadsort/levels/RoadLevelMapGenerator.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/grid/RoadSortGrid.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

RoadSortLevel* RoadLevelMapGenerator::level() const {
    return getComponentInParent<RoadSortLevel>(true);
}

void RoadLevelMapGenerator::clearBoards() {
    for (const auto& board : boards)
        if (board) engine::destroy(&board->gameObject());
    boards.clear();
}

RoadSortBoard* RoadLevelMapGenerator::buildBoard(RoadSortGrid* grid, IntVec2 size, IntVec2 position,
                                                 const std::shared_ptr<RoadLevelMap::MapMeta>& meta,
                                                 bool hard) {
    auto* board = PrefabUtils::newGameObjectWithComponent<RoadSortBoard>(&transform(), "Board");
    board->grid = grid;
    board->boardWidth = size.x;
    board->boardHeight = size.y;
    board->boardToGridOffset = position;
    board->segmentOnGrid = {position.x, position.y, size.x, size.y};
    board->hard = hard;
    auto record = std::make_shared<RoadLevelGenerator::Meta>();
    record->board = board;
    meta->levelMeta.push_back(record);
    board->levelMeta = record;
    board->mapMeta = meta;
    board->generate();
    boards.push_back(board);
    return board;
}

std::shared_ptr<RoadLevelMap::MapMeta> RoadLevelMapGenerator::generateMapForSingleBoard(
    const BoardLayoutDefinition& layout) {
    clearBoards();
    if (layout.boardSize.x < 1 || layout.boardSize.y < 1) return nullptr;
    if (RoadSortGrid* old = getComponentInChildren<RoadSortGrid>(true)) engine::destroy(&old->gameObject());
    auto* grid = PrefabUtils::newGameObjectWithComponent<RoadSortGrid>(&transform(), "Grid");
    grid->gridWidth = layout.boardSize.x;
    grid->gridHeight = layout.boardSize.y;
    auto meta = std::make_shared<RoadLevelMap::MapMeta>();
    RoadSortBoard* board = buildBoard(grid, layout.boardSize, {0, 0}, meta, layout.hard);
    if (RoadSortLevel* owner = level()) owner->setBoard(board);
    return meta;
}

std::shared_ptr<RoadLevelMap::MapMeta> RoadLevelMapGenerator::triggerBoardGeneration() {
    clearBoards();
    RoadMapDefinition* saved = savedMapReference.get();
    if (!saved || saved->rejected) return nullptr;
    const std::optional<std::vector<RoadLevelMap::SegmentOnMap>> order = saved->map.getSegmentsInOrder();
    if (!order || order->empty()) return nullptr;
    if (RoadSortGrid* old = getComponentInChildren<RoadSortGrid>(true)) engine::destroy(&old->gameObject());
    auto* grid = PrefabUtils::newGameObjectWithComponent<RoadSortGrid>(&transform(), "Grid");
    grid->gridWidth = saved->map.gridSize.x;
    grid->gridHeight = saved->map.gridSize.y;
    auto meta = std::make_shared<RoadLevelMap::MapMeta>();
    meta->city = saved->city.get();
    for (const RoadLevelMap::SegmentOnMap& segment : *order) {
        RoadSortBoard* board =
            buildBoard(grid, segment.board.size, segment.board.position, meta, segment.board.layout.hard);
        board->segmentOnGrid = {segment.positionOnGrid.x, segment.positionOnGrid.y, saved->map.segmentSize.x,
                                saved->map.segmentSize.y};
    }
    if (RoadSortLevel* owner = level()) owner->setBoard(boards.front().get());
    return meta;
}

}  // namespace RoadSort
