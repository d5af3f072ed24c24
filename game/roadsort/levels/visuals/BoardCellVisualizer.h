// The floor tiles of one whole board, always the registry's floor tile. A cell keeps no tile when an
// occupant keeps it off (a single-cell marker, a walkway) or when a fixed one-cell road end lies on it.
#pragma once

#include "engine/scene/handle.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/visuals/CellVisualizer.h"

namespace RoadSort {

class BoardCellVisualizer : public CellVisualizer {
    PP_TYPE_NAMED(BoardCellVisualizer, CellVisualizer, "RoadSort.BoardCellVisualizer")
  public:
    static void describe(engine::TypeBuilder<BoardCellVisualizer>& t) {
        t.field("board", &BoardCellVisualizer::board);
    }

    engine::Handle<RoadSortBoard> board;

    void refreshVisibility() override;
    std::vector<engine::Vector3> getObservedPoints() override;
};

}  // namespace RoadSort
