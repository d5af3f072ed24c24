// A cell occupant that may keep the floor tile off its cell: a cell visualizer skips a cell where one of
// these answers false.
#pragma once

#include "game/grid/CellComponent.h"

namespace RoadSort {

class CellVisualizer;

class CellVisualComponent : public Jam::CellComponent {
  public:
    virtual bool canDrawDefaultCellVisual(const CellVisualizer* visualizer) const = 0;
};

}  // namespace RoadSort
