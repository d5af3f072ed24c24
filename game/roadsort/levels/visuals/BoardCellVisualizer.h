// The cell visualizer of one board.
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
    // Draws the board's cells now (on the board's surface).
    void visualizeBoard() {
        if (RoadSortBoard* b = board.get()) b->drawCells();
    }
};

}  // namespace RoadSort
