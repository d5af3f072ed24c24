// Type shells of the board's visual layer, used as component and template types by the visualizers: the
// board's visualizer, the cell-visual templates, and the cell visualizers of bus tunnels and of cells
// that react to the agents passing them.
#pragma once

#include "engine/scene/component.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"

namespace RoadSort {

class BoardVisualizer : public engine::Behaviour {
    PP_TYPE_NAMED(BoardVisualizer, engine::Behaviour, "RoadSort.BoardVisualizer")
};

// The type of the cell-visual templates of the template registry.
class CellVisual : public engine::Behaviour {
    PP_TYPE_NAMED(CellVisual, engine::Behaviour, "RoadSort.CellVisual")
};

class BusTunnelCellVisualizer : public BoardCellVisualizer {
    PP_TYPE_NAMED(BusTunnelCellVisualizer, BoardCellVisualizer, "RoadSort.BusTunnelCellVisualizer")
};

class PathAgentCellVisualizer : public BoardCellVisualizer {
    PP_TYPE_NAMED(PathAgentCellVisualizer, BoardCellVisualizer, "RoadSort.PathAgentCellVisualizer")
  public:
    // An agent reached one of the visualizer's cells; visualizers that react to agents override it.
    virtual void handlePathAgent(PathAgent* agent) { (void)agent; }
};

}  // namespace RoadSort
