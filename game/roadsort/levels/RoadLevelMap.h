// A city level's arrangement of boards on one level grid: the grid is cut into equal segments, each
// holding one board, and the boards are played segment by segment (up the first column, down the
// second). Cells are level-grid cells, (0, 0) the lower left.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/util/IntRect.h"
#include "game/util/IntVec2.h"
#include "game/util/RangedInt.h"

namespace RoadSort {

class RoadCityDefinition;

struct RoadLevelMap {
    struct BoardOnMap {
        // Level-grid cell of the board's lower-left cell.
        IntVec2 position;
        IntVec2 size;
        // Empty when the board is to be generated.
        BoardLayoutDefinition layout;

        IntRect getRectOnBoard() const;
        RangedInt getHorizontalRange() const { return {position.x, position.x + size.x - 1}; }
        RangedInt getVerticalRange() const { return {position.y, position.y + size.y - 1}; }
        static void describe(engine::StructBuilder<BoardOnMap>& b);
    };

    struct SegmentOnMap {
        IntVec2 coord;
        // coord × segmentSize.
        IntVec2 positionOnGrid;
        BoardOnMap board;
        static void describe(engine::StructBuilder<SegmentOnMap>& b);
    };

    struct ConnectionBetweenBoardsOnSegments {
        SegmentOnMap fromSegment;
        SegmentOnMap toSegment;
        IntVec2 fromCellOnGrid;
        IntVec2 toCellOnGrid;
        IntVec2 segmentDirection;

        IntVec2 getFromCellRelativeToBoard() const;
        IntVec2 getToCellRelativeToBoard() const;
    };

    // The boards of one built map, in play order; a board's place in the list is its level step index.
    struct MapMeta : BoardMapRecord {
        std::vector<std::shared_ptr<RoadLevelGenerator::Meta>> levelMeta;
        engine::Handle<RoadCityDefinition> city;
        // Position of `meta` in levelMeta, -1 when absent.
        int stepIndexOf(const BoardGenerationRecord* meta) const;
        // The city's, Unknown without a city.
        EmojiType specialPedestrianPickedUpEmoji() const override;
    };

    // The widest map whose segments can be walked in play order.
    static constexpr int kMaxSegmentColumns = 2;
    // The tallest: the play-order walk of at most 102 steps covers two columns of 50 segments.
    static constexpr int kMaxSegmentRows = 50;
    // A segment's side: a board of BoardLayoutDefinition::kMaxBoardSide cells with as much room again
    // around it for the roads that leave it.
    static constexpr int kMaxSegmentSide = 2 * BoardLayoutDefinition::kMaxBoardSide;

    IntVec2 gridSize;
    IntVec2 segmentGrid;
    IntVec2 segmentSize;
    // One per segment; found by coord.
    std::vector<SegmentOnMap> segments;

    const SegmentOnMap* segmentAt(IntVec2 coord) const;
    // Play order from segment (0, 0); none (and an error logged) when the walk cannot cover the map.
    std::optional<std::vector<SegmentOnMap>> getSegmentsInOrder() const;
    // No fault when the map can be built: 1 to kMaxSegmentColumns by 1 to kMaxSegmentRows segments of 1 to
    // kMaxSegmentSide cells a side, gridSize their product, one segment per segment coordinate at coord ×
    // segmentSize, each board of 1 to kMaxBoardSide cells a side inside its segment, and each hand-made
    // layout of its board's size and sound (BoardLayoutDefinition::findFault). Else the first field that
    // breaks this, as a JSON path below the map.
    RecordFault validate() const;

    static void describe(engine::StructBuilder<RoadLevelMap>& b);
};

}  // namespace RoadSort
