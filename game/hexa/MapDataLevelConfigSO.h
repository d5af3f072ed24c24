// The level record of the hexagon family, one data asset per level at "levels/map_" + number. Every
// declared field loads (most are kept for level tuning and read by nothing); the board reads the cells,
// the first goal and the difficulty.
#pragma once

#include <limits>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/math/vector2int.h"
#include "game/hexa/LevelDataEnums.h"

namespace Hexa {

// One entry of a level's goals. An entry that leaves out both keys stays at type None with a
// target of 0.
struct DataConfigMaxGoalOfMap {
    EnumMapTypeOfGoal type = EnumMapTypeOfGoal::None;
    int target = 0;  // cells to clear
    static void describe(engine::StructBuilder<DataConfigMaxGoalOfMap>& b) {
        b.field("Type", &DataConfigMaxGoalOfMap::type).field("Target", &DataConfigMaxGoalOfMap::target);
    }
};

// One entry of a level's thresholds: a hex count with the stack limits, half-hex probability and
// difficulty stored beside it. This difficulty is separate from the level-wide one in
// MapDataLevelConfigSO.
struct DataConfigDiffOfMapLevel {
    int hexCount = 0;
    int maxTypesInStack = 0;
    int maxTypes = 0;
    int halfHexProbability = 0;
    EnumConfigDiffTypeOfMap difficulty = EnumConfigDiffTypeOfMap::Easy;
    static void describe(engine::StructBuilder<DataConfigDiffOfMapLevel>& b) {
        b.field("HexCount", &DataConfigDiffOfMapLevel::hexCount)
            .field("MaxTypesInStack", &DataConfigDiffOfMapLevel::maxTypesInStack)
            .field("MaxTypes", &DataConfigDiffOfMapLevel::maxTypes)
            .field("HalfHexProbability", &DataConfigDiffOfMapLevel::halfHexProbability)
            .field("Difficulty", &DataConfigDiffOfMapLevel::difficulty);
    }
};

// One board cell as the asset stores it. A record with no keys is an Open cell with no types, no
// costs and no required type, but its position stays marked as missing, so a reader must check row
// and col before using them.
struct MapDataBottomCellConfig {
    // A Row or Col the record leaves out (or gives no whole number for) reads as this, which no usable
    // record holds.
    static constexpr int kNoCoordinate = std::numeric_limits<int>::min();
    // Both start at the marker rather than 0, so a left-out coordinate can be told from a stored
    // 0.
    int row = kNoCoordinate;
    int col = kNoCoordinate;
    // Empty when the record lists no types.
    std::vector<EnumHexaColorType> types;
    int cost = 0;
    int coinCost = 0;
    int neighbourSortPriority = 0;
    EnumHexaColorType requiredType = EnumHexaColorType::None;
    EnumStateOfBottomCell state = EnumStateOfBottomCell::Open;
    static void describe(engine::StructBuilder<MapDataBottomCellConfig>& b) {
        b.field("Row", &MapDataBottomCellConfig::row)
            .field("Col", &MapDataBottomCellConfig::col)
            .field("Types", &MapDataBottomCellConfig::types)
            .field("Cost", &MapDataBottomCellConfig::cost)
            .field("CoinCost", &MapDataBottomCellConfig::coinCost)
            .field("NeighbourSortPriority", &MapDataBottomCellConfig::neighbourSortPriority)
            .field("RequiredType", &MapDataBottomCellConfig::requiredType)
            .field("State", &MapDataBottomCellConfig::state);
    }
};

// One entry of a level's pieces: a list of colour types, with no position of its own.
struct ConfigDataHexaCell {
    std::vector<EnumHexaColorType> types;
    static void describe(engine::StructBuilder<ConfigDataHexaCell>& b) {
        b.field("Types", &ConfigDataHexaCell::types);
    }
};

// The board part of a level. Cells carry their own coordinates, so their place in the list does
// not fix their place on the board; pieces have no coordinates.
struct ConfigMapDataDO {
    std::vector<MapDataBottomCellConfig> cells;
    std::vector<ConfigDataHexaCell> pieces;
    static void describe(engine::StructBuilder<ConfigMapDataDO>& b) {
        b.field("Cells", &ConfigMapDataDO::cells).field("Pieces", &ConfigMapDataDO::pieces);
    }
};

// Tuning records declared beside the level data; nothing reads them.
struct PercentRangeValueConfig {
    int percent = 0;
    int valueMin = 0;
    int valueMax = 0;
    // These keys start in lower case, unlike those of the level records above, and have to match
    // the data exactly as written.
    static void describe(engine::StructBuilder<PercentRangeValueConfig>& b) {
        b.field("percent", &PercentRangeValueConfig::percent)
            .field("valueMin", &PercentRangeValueConfig::valueMin)
            .field("valueMax", &PercentRangeValueConfig::valueMax);
    }
};

// The counterpart of PercentRangeValueConfig with one fixed value in place of a minimum and
// maximum.
struct PercentValueConfig {
    int percent = 0;
    int value = 0;
    static void describe(engine::StructBuilder<PercentValueConfig>& b) {
        b.field("percent", &PercentValueConfig::percent).field("value", &PercentValueConfig::value);
    }
};

// One loaded level. The defaults below describe a Classic, Easy level with no goals and an empty
// board, which is what remains of any key the asset leaves out. A new member also needs a line in
// describe, or it keeps its default whatever the asset holds.
class MapDataLevelConfigSO : public engine::DataAsset {
    PP_TYPE(MapDataLevelConfigSO, engine::DataAsset)
  public:
    EnumModeGameplayOfMap levelMode = EnumModeGameplayOfMap::Classic;
    int time = 0;
    int moves = 0;
    int preCreatedHex = 0;
    float flipTime = 0;
    int tutorialSteps = 0;
    std::vector<DataConfigMaxGoalOfMap> goals;
    std::vector<engine::Vector2Int> cellsForTutorial;
    // The level-wide difficulty; the thresholds entries each carry another.
    EnumConfigDiffTypeOfMap difficulty = EnumConfigDiffTypeOfMap::Easy;
    std::vector<DataConfigDiffOfMapLevel> thresholds;
    // Held by value, so references into its cells and pieces are good no longer than the asset
    // itself.
    ConfigMapDataDO levelData;

    static void describe(engine::TypeBuilder<MapDataLevelConfigSO>& t);
};

}  // namespace Hexa
