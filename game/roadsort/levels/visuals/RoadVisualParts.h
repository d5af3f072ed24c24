// The road-visual pieces a path visualizer is configured with: the visual of a one-cell road (a template
// type) and the inner road style of board pieces.
#pragma once

#include "game/roadsort/board/RoadSortRoadView.h"

namespace RoadSort {

// The visual a path visualizer shows on a road of a single cell.
class PathSingleCellVisual : public engine::Behaviour {
    PP_TYPE_NAMED(PathSingleCellVisual, engine::Behaviour, "RoadSort.PathSingleCellVisual")
};

// The road style of the board pieces that are not car roads (walkways, debug paths).
class InnerRoadVisual : public RoadSortRoadView {
    PP_TYPE_NAMED(InnerRoadVisual, RoadSortRoadView, "RoadSort.InnerRoadVisual")
};

}  // namespace RoadSort
