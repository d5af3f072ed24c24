#include "game/hexa/BoardGenerator.h"

#include <cstdlib>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/PoolManager.h"

namespace Hexa {

void BoardGenerator::describe(engine::TypeBuilder<BoardGenerator>& t) {
    t.field("cellSpacing", &BoardGenerator::cellSpacing)
        .field("xtileDistance", &BoardGenerator::xtileDistance)
        .field("ztileDistance", &BoardGenerator::ztileDistance)
        .field("winStreakTemplate", &BoardGenerator::winStreakTemplate)
        .field("cellHolder", &BoardGenerator::cellHolder)
        .field("maxCountOfMapFile", &BoardGenerator::maxCountOfMapFile);
}

MapDataLevelConfigSO* BoardGenerator::loadUsableRecord(int level, std::string* problem) {
    auto* record = engine::Resources::load<MapDataLevelConfigSO>(recordPath(level));
    std::string why;
    if (!record)
        why = "no record of type MapDataLevelConfigSO";
    else if (record->levelData.cells.empty())
        why = "LevelData.Cells is empty";
    else if (record->goals.empty())
        why = "Goals is empty";
    if (problem) *problem = why;
    return why.empty() ? record : nullptr;
}

int BoardGenerator::countConsecutiveRecords() {
    int count = 0;
    while (loadUsableRecord(count + 1))
        ++count;
    return count;
}

engine::Vector3 BoardGenerator::cellPosition(int row, int col) const {
    const float oddShift = (col & 1) != 0 ? ztileDistance * 0.5f : 0.f;
    return {xtileDistance * float(col), 0, ztileDistance * float(row) + oddShift};
}

void BoardGenerator::resetLevelCounters() {
    maxRow = 0;
    goalNumber = 0;
    currentGoalNumber = 0;
    widthOfMap = 0;
    heighOfMap = 0;
}

void BoardGenerator::initBoardGenerator() {
    resetLevelCounters();
    genMap();
}

void BoardGenerator::genMap() {
    GameManager* game = GameManager::Instance();
    const int level = game ? game->levelIndex : 1;
    std::string problem;
    MapDataLevelConfigSO* record = loadUsableRecord(level, &problem);
    if (!record) {
        const int available = countConsecutiveRecords();
        const int fallback = available > 0 ? (((level - 1) % available) + available) % available + 1 : 0;
        engine::Log::error(recordPath(level) + ": " + problem +
                               (fallback > 0 ? "; the board of " + recordPath(fallback) + " is built instead"
                                             : "; no usable record from " + recordPath(1) + " on, no board"),
                           this);
        record = fallback > 0 ? loadUsableRecord(fallback) : nullptr;
    }
    levelConfig = record;
    bottomCellList.clear();
    if (!record) return;

    PoolManager* pool = game ? game->poolManager.get() : nullptr;
    for (const MapDataBottomCellConfig& entry : record->levelData.cells) {
        BottomCell* cell = pool ? pool->getBottomCell() : nullptr;
        if (!cell) {
            engine::Log::error(name() + ": no board cell from the pool", this);
            break;
        }
        cell->transform().setParent(&transform(), false);
        cell->row = entry.row;
        cell->column = entry.col;
        cell->transform().setLocalPosition(cellPosition(entry.row, entry.col));
        cell->initBottomCell(entry.state == EnumStateOfBottomCell::RV);
        cell->createColumn();
        bottomCellList.emplace_back(cell);
        widthOfMap = std::max(widthOfMap, std::abs(entry.col));
        heighOfMap = std::max(heighOfMap, std::abs(entry.row));
    }
    setCam();
    goalNumber = record->goals.front().target;
    currentMapSlots = int(record->levelData.cells.size());
}

void BoardGenerator::setCam() {
    const bool tall = heighOfMap == kTallBoardHeight;
    if (engine::Camera* camera = engine::Camera::main())
        camera->orthographicSize = tall ? kTallCameraSize : kCameraSize;
    if (engine::Transform* holder = cellHolder.get())
        holder->setLocalPosition({0, 0, tall ? kTallHolderDepth : kHolderDepth});
}

void BoardGenerator::clearCells(const std::vector<engine::Handle<BottomCell>>& cells) {
    GameManager* game = GameManager::Instance();
    PoolManager* pool = game ? game->poolManager.get() : nullptr;
    for (const auto& handle : cells) {
        BottomCell* cell = handle.get();
        if (!cell) continue;
        if (HexaColumn* stack = cell->hexaColumn.get()) {
            stack->clearAllElements();
            stack->cellHoder = {};
            stack->currentBottomCell = {};
            if (pool) pool->removeHexaColumn(stack);
        }
        cell->clearBottomCell();
        if (pool) pool->removeBottomCell(cell);
    }
}

void BoardGenerator::clearMap() {
    clearCells(bottomCellList);
    bottomCellList.clear();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::BoardGenerator)
