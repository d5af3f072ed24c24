#include "game/roadsort/levels/RoadLevelGenerator.h"

#include "game/roadsort/levels/visuals/CellVisualizer.h"

namespace RoadSort {

void RoadLevelGenerator::Meta::redrawBoardCells() {
    if (auto* visualizer = dynamic_cast<CellVisualizer*>(boardCellVisualizer.get()))
        visualizer->forceRedraw();
}

}  // namespace RoadSort
