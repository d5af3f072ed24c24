// Builds the whole playable content of a road-sorting level from a city map: one shared level grid, one
// board per segment (each through its own RoadLevelGenerator) in play order, the links that let the
// single car drive on from board to board, every board's goals and completion sequence, and, for the last
// board of a city, its intro and special pedestrian. A single layout becomes a one-segment map
// (tutorials, vehicle introductions).
//
// Each build works on its own copy of the map: layouts generated for empty segments and palette changes
// never reach the saved asset.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/roadsort/levels/RoadLevelMap.h"
#include "game/util/IntVec2.h"
#include "game/util/RangedInt.h"

namespace RoadSort {

class CityIntroSequence;
class RoadSortBoard;
class RoadSortLevel;

class RoadLevelMapGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(RoadLevelMapGenerator, engine::Behaviour, "RoadSort.RoadLevelMapGenerator")
  public:
    using Connection = RoadLevelMap::ConnectionBetweenBoardsOnSegments;
    // Connection cells of different borders lie at least this far apart (Manhattan).
    static constexpr int kMinConnectionDistance = 4;
    static constexpr int kConnectionTries = 10;
    static constexpr int kConnectionCellTries = 102;

    // Map design only.
    RangedInt boardSizeRange{5, 7};
    IntVec2 segmentGrid{1, 1};
    IntVec2 segmentSize{9, 9};
    IntVec2 boardPadding{1, 1};
    // The map to build; a saved map replaces it on each build.
    std::optional<RoadLevelMap> map;
    engine::Handle<RoadMapDefinition> savedMapReference;
    // Unknown: the city's cars keep the generators' default vehicle.
    CarBodyType carBodyType = CarBodyType::Unknown;
    // Empty: the default palette.
    std::vector<Common::ColorType> colorPalette;
    int maxPathPadding = 3;
    bool createCompletionSequence = true;

    // The boards and their generators made by the last build, in play order.
    std::vector<engine::Handle<RoadSortBoard>> boards;
    std::vector<engine::Handle<RoadLevelGenerator>> generators;

    static void describe(engine::TypeBuilder<RoadLevelMapGenerator>& t);

    // One board of the layout's size in the middle of its own segment; none for a layout without a size.
    std::shared_ptr<RoadLevelMap::MapMeta> generateMapForSingleBoard(const BoardLayoutDefinition& layout);
    // Builds `map` (the saved map's when one is set); none, and no boards, on any failure.
    std::shared_ptr<RoadLevelMap::MapMeta> triggerBoardGeneration();
    // Map design: a random map of segmentGrid segments with boards of boardSizeRange sides.
    void triggerMapGeneration();
    void destroyBoards();

    std::optional<std::vector<Connection>> getConnectionsBetweenBoards(
        const std::vector<RoadLevelMap::SegmentOnMap>& segments) const;
    std::optional<Connection> getCellsConnectingBoardsOnSegments(const RoadLevelMap::SegmentOnMap& from,
                                                                 const RoadLevelMap::SegmentOnMap& to,
                                                                 const std::vector<IntVec2>& excluded) const;
    static bool isPathConnectionAllowable(const std::vector<IntVec2>& connectionCells, IntVec2 cell);
    static RangedInt getOverlappingCellRange(RangedInt a, RangedInt b);

  private:
    RoadSortLevel* level() const;
    bool linkBoards(const std::vector<std::shared_ptr<RoadLevelGenerator::Meta>>& metas,
                    const RoadCityDefinition* city, bool& specialBuilt,
                    engine::Handle<engine::Behaviour>& specialSwallower);
    void chainSpecialFocus(CityIntroSequence& intro, engine::GameObject& container,
                           const std::shared_ptr<RoadLevelGenerator::Meta>& firstBoard,
                           const engine::Handle<engine::Behaviour>& specialSwallower);
    bool buildSpecialPedestrian(RoadLevelGenerator::Meta& meta, const RoadCityDefinition& city,
                                engine::Handle<engine::Behaviour>& specialSwallower);
};

}  // namespace RoadSort
