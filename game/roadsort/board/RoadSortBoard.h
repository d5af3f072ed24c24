// One puzzle rectangle of cells laid on the level's road-sorting grid.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/RoadSortGrid.h"

namespace RoadSort {

class RoadSortBoard : public engine::Behaviour {
    PP_TYPE_NAMED(RoadSortBoard, engine::Behaviour, "RoadSort.RoadSortBoard")
  public:
    static void describe(engine::TypeBuilder<RoadSortBoard>& t) { t.field("grid", &RoadSortBoard::grid); }

    engine::Handle<RoadSortGrid> grid;
};

}  // namespace RoadSort
