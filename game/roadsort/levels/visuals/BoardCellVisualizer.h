// The cell visualizer of one board.
#pragma once

#include "game/roadsort/levels/visuals/CellVisualizer.h"

namespace RoadSort {

class BoardCellVisualizer : public CellVisualizer {
    PP_TYPE_NAMED(BoardCellVisualizer, CellVisualizer, "RoadSort.BoardCellVisualizer")
};

}  // namespace RoadSort
